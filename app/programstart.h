#pragma once

// Names the program for QSettings and the desktop, and installs the language stored at the last
// choice or, without one, the system's. Needs the application object; everything the main
// window does at its start relies on it having run.
void prepareProgram();
