#pragma once

// Makes trvctl speak the window's language: its modules beside the program and the choice stored for it.
// A build without Qt Core has no module loader and speaks Italian.
void UseWindowLanguage();
