#pragma once

// Turns SIGTERM and SIGHUP into a quit of the event loop, so that the program ends as after
// Exit and stores its session on the way out instead of vanishing with the last equation
// unsaved. Needs the application object; on a system without these signals it does nothing,
// and when the signals cannot be caught they keep their default action.
void quitOnTermination();
