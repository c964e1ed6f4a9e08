// The program's own edit menu and clipboard keys for text fields. They also change a field that is read-only.
#pragma once

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

// Gives the field the menu Cut, Copy, Paste, Delete, Select All, and the keys Ctrl+A, C, X and V. Every other key
// with Ctrl is swallowed, so attach this after the field's other key handlers: the last attached is asked first.
void AttachEditMenu(QPlainTextEdit& field);
void AttachEditMenu(QLineEdit& field);

// Gives the field the menu Copy, Cut, Delete, and leaves its keys as they are.
void AttachSelectionMenu(QPlainTextEdit& field);

// For a key that reached the field's window instead of the field: Ctrl+A, C and X act on the field; Ctrl+V doesn't.
void ApplyWindowEditKey(QPlainTextEdit& field, const QKeyEvent& key);
