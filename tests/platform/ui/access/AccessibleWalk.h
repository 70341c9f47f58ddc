/*
 * Turns a control tree into lines of text that a test can compare with a list of strings. The
 * one-argument WalkAccessible starts an empty list and hands it to the recursive one, which adds a
 * control's own line, then its parts, then its child controls. NodeLine formats controls and parts
 * alike, with RoleName for the role. The tests compare whole lines, so a change of a word, the
 * order or the indent breaks their expectations.
 */
#pragma once
// The accessibility description of a control and everything under it as lines of text, one
// node a line, indented by depth: role, quoted name, and the states set. What the tests compare
// and what a reader of a failure sees.

#include "platform/ui/access/AccessibleOf.h"
#include "platform/ui/access/TAccessibleText.h"

#include <ostream>
#include <string>
#include <vector>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TAccessibleText. A text "abc" with two characters selected from offset 1 prints as "abc" caret 3
// selection 1+2 when the caret is at its end.
inline void PrintTo(const TAccessibleText& T, std::ostream* Out) {
    *Out << '"' << T.Text << "\" caret " << T.Caret << " selection " << T.SelStart << "+"
         << T.SelLength;
}

inline const char* RoleName(TAccessibleRole Role) {
    switch (Role) {
    case TAccessibleRole::Frame:
        return "frame";
    case TAccessibleRole::Dialog:
        return "dialog";
    case TAccessibleRole::Panel:
        return "panel";
    case TAccessibleRole::Label:
        return "label";
    case TAccessibleRole::Table:
        return "table";
    case TAccessibleRole::Cell:
        return "cell";
    case TAccessibleRole::ColumnHeader:
        return "column header";
    case TAccessibleRole::RowHeader:
        return "row header";
    case TAccessibleRole::Text:
        return "text";
    case TAccessibleRole::PushButton:
        return "push button";
    case TAccessibleRole::PopupMenu:
        return "popup menu";
    case TAccessibleRole::MenuItem:
        return "menu item";
    case TAccessibleRole::List:
        return "list";
    case TAccessibleRole::ListItem:
        return "list item";
    case TAccessibleRole::ToolTip:
        return "tool tip";
    case TAccessibleRole::Notification:
        return "notification";
    }
    // Reached by a role that has no case above; the walk goes on and the mark shows in the line.
    return "?";
}

inline std::string NodeLine(TAccessibleRole Role, const String& Name, const TAccessibleStates& S,
                            bool Pressable) {
    std::string line = std::string(RoleName(Role)) + " \"" + Name + "\"";
    // The table's order is the order of the words in the line: a focused button that can be
    // pressed ends in "focused press", not the other way round.
    const std::pair<bool, const char*> flags[] = {
        {S.Invisible, "invisible"}, {S.Disabled, "disabled"},  {S.Focused, "focused"},
        {S.Selected, "selected"},   {S.ReadOnly, "read-only"}, {S.Editable, "editable"},
        {S.Active, "active"},       {Pressable, "press"}};
    for (const auto& [set, word] : flags)
        if (set)
            line += std::string(" ") + word;
    return line;
}

inline void WalkAccessible(TControl& Control, std::vector<std::string>& Lines, int Depth = 0) {
    const auto describer = AccessibleOf(Control);
    const std::string indent(static_cast<std::size_t>(Depth) * 2, ' ');
    Lines.push_back(indent + NodeLine(describer->Role(), describer->Name(), describer->States(),
                                      describer->Pressable()));
    // Parts are not controls, so they have no describer to descend into. They stand one level
    // below their control, at the same indent as its child controls, and before them.
    for (int i = 0; i < describer->PartCount(); ++i) {
        const TAccessiblePart part = describer->Part(i);
        Lines.push_back(indent + "  " +
                        NodeLine(part.Role, part.Name, part.States, part.Pressable));
    }
    for (TControl* child : describer->ChildControls())
        WalkAccessible(*child, Lines, Depth + 1);
}

inline std::vector<std::string> WalkAccessible(TControl& Control) {
    std::vector<std::string> lines;
    WalkAccessible(Control, lines);
    return lines;
}
