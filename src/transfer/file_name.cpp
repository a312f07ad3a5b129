/*
 * Appends ".bin" to a chosen name unless it already holds ".bin".
 */
#include "file_name.h"

namespace starbridge::transfer {

QString WithBinExtension(const QString& chosen)
{
    return chosen.contains(BinExtension, Qt::CaseSensitive) ? chosen : chosen + BinExtension;
}

}  // namespace starbridge::transfer
