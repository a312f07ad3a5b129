// The report log: every report sent and received, and why the program ended, at debug level.
// Shown with QT_LOGGING_RULES="starbridge.reports.debug=true".
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(reportLog)
