#pragma once
// The main window's language items: Dutch, English and German.

namespace velmo::shell {

// Makes `language` (0 Dutch, 1 English, 2 German) the interface language and the project
// file's, applies its screen texts to every window, ticks the item, writes the window title
// again and tells the user that the language is stored with the project. Choosing the
// language already in use runs its texts again.
void zet_taal(int language);

// After every run of the screen texts (a language chosen, a project opened in another
// language): the texts the windows build in code follow the new language.
void texts_renewed_after_language_run();

} // namespace velmo::shell
