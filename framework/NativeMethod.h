// The bridge to the platform for the support e-mail and a restart. On the desktop
// the e-mail calls open a mailto: link with the system's opener and the restart
// runs the game again with the same command line.
#pragma once

#include <string>

class NativeMethod {
public:
    static inline std::string email = "support@marlune-solitaire.example";
    static inline std::string productName = "Marlune Solitaire";

    // The mail body: version and an installation id, which support needs.
    static std::string BodyText();
    // The support link: "mailto:{0}?subject={1}&body={2}", subject and body escaped.
    static std::string SupportLink();
    static void GotoEmail();
    static void RestartApp();
    static void OpenSystemEmail();
};
