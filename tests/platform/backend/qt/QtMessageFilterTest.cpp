/*
 * Checks the filter that keeps Qt's font notices out of the log, first as a plain decision on type
 * and text, then installed while text is really painted. In the second case keepMessage stands
 * behind the filter and gathers in logged whatever gets through, so it has to be installed first.
 */
#include "platform/backend/qt/QtMessageFilter.h"

#include "QtTestApp.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList logged;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& Message) {
    logged.append(Message);
}

} // namespace

// A notice needs both the text and the warning type: the same words as QtCriticalMsg are kept.
// Leading spaces and an empty font name make no difference.
TEST(QtMessageFilter, TellsFontNoticesFromRealWarnings) {
    struct Case {
        QtMsgType Type;
        const char* Message;
        bool Notice;
    };
    const Case cases[] = {
        {QtWarningMsg, "OpenType support missing for \"IPAGothic\", script 11", true},
        {QtWarningMsg, "  OpenType support missing for \"\", script 32", true},
        {QtWarningMsg, "QFontDatabase: Cannot find font directory /usr/lib/fonts.", false},
        {QtWarningMsg, "QPainter::begin: Paint device returned engine == 0", false},
        {QtCriticalMsg, "OpenType support missing for \"IPAGothic\", script 11", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsQtFontNotice(c.Type, QString::fromUtf8(c.Message)), c.Notice) << c.Message;
}

TEST(QtMessageFilter, TextInScriptsWithoutShapingTablesLogsNothingWhileWarningsGoOn) {
    QtTestApp();
    // The list outlives a single run of the test, so a repeated run would otherwise start with old
    // messages.
    logged.clear();
    const QtMessageHandler original = qInstallMessageHandler(keepMessage);
    const QtMessageHandler next = InstallQtMessageFilter();
    EXPECT_EQ(next, keepMessage);

    QImage image(200, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(13);
    painter.setFont(font);
    // Devanagari, Thai, Tibetan: scripts IPAGothic has no OpenType tables for.
    for (const char* text : {"\u0915\u094d\u0937", "\u0e01\u0e33", "\u0f40\u0f7a"})
        painter.drawText(0, 20, QString::fromUtf8(text));
    painter.end();
    qWarning("a real warning");

    // Put back before the check, so that output from here on no longer lands in logged.
    qInstallMessageHandler(original);
    EXPECT_EQ(logged, QStringList{QStringLiteral("a real warning")});
}
