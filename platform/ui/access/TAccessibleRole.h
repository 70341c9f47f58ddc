#pragma once
// What a thing on the screen is, as assistive technology names it.

enum class TAccessibleRole {
    Frame,        // a top-level window with a title bar
    Dialog,       // a top-level window without one (a popup)
    Panel,        // a plain container
    Label,        // text that names what is around it
    Table,        // rows and columns of cells with headers
    Cell,         // a table's cell
    ColumnHeader, // a cell that names its column
    RowHeader,    // a cell that names its row
    Text,         // text the user can edit or select
    PushButton,   // does something when pressed
    PopupMenu,    // commands that pop up over the window
    MenuItem,     // one command of a menu
    List,         // items to choose one of
    ListItem,     // one item of a list
    ToolTip,      // a short text over the window
    Notification, // a message told as it shows (a refusal's)
};
