#pragma once
// The fonts Qt gets to know. Qt reads fontconfig's whole font list when it first needs a font
// and keeps a family for each font, which on a desktop with a few thousand fonts is most of the
// program's start and of its memory. The program draws its own texts in the families its font
// map names, so Qt is given those, the fonts that supply Japanese and emoji glyphs, and the
// fonts Qt would fall back to for any other script a user may paste (fontconfig's own choice);
// everything else of the user's and the system's fontconfig setup (rendering settings, aliases,
// fonts they rejected) holds as before.

// Narrows the current fontconfig configuration to those fonts, before Qt reads it: call before
// the QGuiApplication is made. Which files hold them is kept in the user's cache folder for the
// next start, under a fingerprint of the fonts, the configuration's files and the languages. Leaves
// the font list whole when it would leave out too few fonts to be worth it, when the narrowed one
// would lack Latin glyphs, or would not be exactly those fonts of the whole list. Does nothing
// where Qt does not use fontconfig.
void InstallQtFontUniverse();
