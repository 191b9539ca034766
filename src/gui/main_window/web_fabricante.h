#pragma once

// The maker's web site: the address opened by the web menu entry and the form shown in its caption.
inline constexpr const char* kWebFabricante = "https://www.orbimalla.net";
inline constexpr const char* kWebFabricanteVisible = "www.orbimalla.net";
