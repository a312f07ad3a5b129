/*
 * Defines the report log's category: only warnings and above show unless rules enable debug.
 */
#include "report_log.h"

Q_LOGGING_CATEGORY(reportLog, "starbridge.reports", QtWarningMsg)
