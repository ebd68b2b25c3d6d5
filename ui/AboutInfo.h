#pragma once
// What the editor says about its makers, built in: the web site, its tutorial page, the author
// line and the contact e-mail address of the about box.

#include <QString>

namespace kvo::ui {

// Scheme and host, without a path.
inline constexpr char kSiteAddress[] = "https://example.org";
inline constexpr char kTutorialPath[] = "/tutoriais/zivididor/tutorial.htm";
inline constexpr char kAuthorLine[] = "Equipe KVO - 2007";
inline constexpr char kContactEmail[] = "contato@example.org";

inline QString siteAddress() { return QString::fromLatin1(kSiteAddress); }
inline QString tutorialAddress() { return siteAddress() + QLatin1String(kTutorialPath); }

} // namespace kvo::ui
