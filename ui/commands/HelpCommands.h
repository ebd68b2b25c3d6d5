#pragma once
// The menu Ajuda: "Tutorial on-line" opens the tutorial page in the browser, "Sobre" shows the
// about box beside the main window; the about box's site line opens the web site. None of
// them touches the map.

namespace kvo::ui {

class AboutBox;
class EditorSession;
class UrlOpener;

void installHelpCommands(EditorSession& session, UrlOpener& urlOpener, AboutBox& aboutBox);

} // namespace kvo::ui
