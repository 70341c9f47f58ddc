#include "platform/backend/qt/QtMessageFilter.h"

namespace {

QtMessageHandler nextHandler = nullptr;

void filterMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (IsQtFontNotice(Type, Message))
        return;
    // NOTE: Qt hands back its default handler when none was installed, so there is always one.
    if (nextHandler != nullptr)
        nextHandler(Type, Context, Message);
}

} // namespace

bool IsQtFontNotice(QtMsgType Type, const QString& Message) {
    if (Type != QtWarningMsg && Type != QtInfoMsg && Type != QtDebugMsg)
        return false;
    return Message.trimmed().startsWith(QStringLiteral("OpenType support missing for "));
}

QtMessageHandler InstallQtMessageFilter() {
    const QtMessageHandler previous = qInstallMessageHandler(filterMessage);
    if (previous != filterMessage)
        nextHandler = previous;
    return nextHandler;
}
