#include "prompts.h"

#include <QFile>
#include <QMessageBox>
#include <QTextStream>

namespace starbridge::ui {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void DialogPrompts::Message(MessageIcon icon, const QString& text, const QString& detail)
{
    QMessageBox box(BoxIcon(icon), ApplicationTitle, text, QMessageBox::Ok);
    if (!detail.isEmpty())
        box.setInformativeText(detail);
    box.exec();
}

void RecordingPrompts::Message(MessageIcon icon, const QString& text, const QString& detail)
{
    QFile out(file_);
    if (!out.open(QIODevice::Append | QIODevice::Text))
        return;
    QTextStream(&out) << "message icon=" << static_cast<int>(icon) << " text=" << text
                      << (detail.isEmpty() ? QString() : " detail=" + detail) << '\n';
}

}  // namespace starbridge::ui
