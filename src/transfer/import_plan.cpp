/*
 * Turns a backup's bytes into a plan of writes run against the receiver's current image. The
 * file's kind chooses both the writes and how they are sent.
 */
#include "import_plan.h"

#include "mode_data.h"
#include "settings_file.h"

namespace starbridge::transfer {

Sending SendingOf(FileKind kind)
{
    // Only a settings file sends with discovery; both kinds of data file use plain exchange.
    return kind == FileKind::Settings ? Sending::WithDiscovery : Sending::Exchange;
}

Plan PlanImport(const memory::Image& now, FileKind kind, ModeIndex mode, const QByteArray& bytes)
{
    switch (kind) {
    case FileKind::Settings: return Plan::OfWrites(now, SendingOf(kind), SettingsImportWrites(bytes));
    case FileKind::OneMode: return Plan::OfWrites(now, SendingOf(kind), ModeDataImportWrites(mode, bytes));
    case FileKind::AllModes: break;
    }
    // An all-modes file gets no mode, so its writes cover every mode's memory.
    return Plan::OfWrites(now, SendingOf(kind), ModeDataImportWrites(std::nullopt, bytes));
}

}  // namespace starbridge::transfer
