#pragma once
// Qt's own texts (standard buttons, Qt's dialogs such as the file chooser) in
// the language the interface shows: the first language of the fallback chain
// that the program carries, so Qt's words never differ from the program's.
// The catalogues are Qt's "qtbase" ones from the system's Qt translations
// folder (Debian's qt6-translations-l10n). Called again, it replaces the
// catalogue it installed before. Needs a QCoreApplication.

#include <cstdint>

// False when Qt's texts stay English for want of a catalogue.
bool LoadQtTranslations(std::uint16_t langId);
