#pragma once

// The attribution that the licence of the icon set the art is made from (CC BY 3.0) asks for:
// author, address, licence and version, as the set's info.json gives them. The settings and
// credits screens show this text; the content validator checks that it is there.
inline constexpr int kIconCreditsTextId = 9000;
inline constexpr const char *kIconCreditsLicence = "CC BY 3.0";
