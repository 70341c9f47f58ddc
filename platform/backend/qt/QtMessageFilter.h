#pragma once
// What of Qt's own messages reaches the log. Qt's font code prints a notice for every font it
// tries on text of a script the font has no shaping tables for ("OpenType support missing for
// "IPAGothic", script 11"), dozens after one paste of unusual characters; the text is drawn all
// the same and a user can do nothing about it. Every other message goes on as before.

#include <QString>
#include <QtGlobal>

// Whether the message is one of the font notices above.
bool IsQtFontNotice(QtMsgType Type, const QString& Message);

// Puts a handler in front of the one installed now, which drops the font notices and hands it
// everything else; returns the handler it hands on to.
QtMessageHandler InstallQtMessageFilter();
