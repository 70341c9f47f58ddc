#pragma once
// While a form runs modally, the application's other forms take no input: every visible,
// enabled form but the modal one (and the forms it owns) is disabled for the scope's life and
// enabled again when it ends. Forms that were disabled already stay so, a form freed meanwhile
// is not touched (the scope lives within a dispatch, as the modal loop is one, so a freed form
// stays in memory until it ends), and scopes of nested modal forms restore in the reverse order
// of their making.

#include <vector>

class TCustomForm;

class TOtherFormsDisabled {
public:
    explicit TOtherFormsDisabled(const TCustomForm& Modal);
    ~TOtherFormsDisabled() { Restore(); }
    TOtherFormsDisabled(const TOtherFormsDisabled&) = delete;
    TOtherFormsDisabled& operator=(const TOtherFormsDisabled&) = delete;

    // Enables again the forms this scope disabled; once only. The modal form calls it before it
    // hides, so the activation it gives up can go back to them.
    void Restore();

private:
    std::vector<TCustomForm*> FDisabled;
};
