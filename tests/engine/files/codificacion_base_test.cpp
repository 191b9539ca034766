/*
 * Checks that the path in a base file reaches the program as the same UTF-8 text whether its bytes
 * were windows-1252 or UTF-8. Most cases build a small XML from a declaration and a path, open it
 * from a temporary file or from memory, and compare the BaseASCII result. Others call the
 * converter and the UTF-8 check directly, at the edges where the two encodings differ. Text marked
 * as some other encoding must come back byte for byte.
 */
#include "files/codificacion_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "files/base_xml.h"

namespace orbimalla {
namespace {

namespace fs = std::filesystem;

// The path of message 59 as the player wrote it, and as the reader must give it back (UTF-8).
const std::string kRutaUTF8 = "C:\\A\xC3\xB1o\\apuestas \xE2\x82\xAC.txt";  // "C:\Año\apuestas €.txt"
// The same path with one byte per character. The euro as 0x80 matters: in ISO-8859-1 that byte is
// a control code, so the file declared ISO-8859-1 gives this path only if it is read as
// windows-1252.
const std::string kRuta1252 = "C:\\A\xF1o\\apuestas \x80.txt";

std::string Base(const std::string& declaracion, const std::string& ruta) {
    return declaracion + "<XML><BASE><BaseASCII valor='" + ruta + "' /></BASE></XML>";
}

// The message-59 text the reader builds from a base file, read from disk as the window reads it.
std::string RutaLeida(const std::string& bytes) {
    const fs::path p = fs::temp_directory_path() / ("orbimalla_cp_" + std::to_string(::getpid()) + ".xml");
    {
        // The inner block closes the stream, so the bytes are written out before the reader opens
        // the file; binary mode keeps them unchanged.
        std::ofstream f(p, std::ios::binary);
        f << bytes;
    }
    SituacionApertura actual;
    const ResultadoAperturaXML r = AbrirBaseXML(p, actual, kEspanol);
    fs::remove(p);
    EXPECT_FALSE(r.ficheroIlegible);
    EXPECT_TRUE(r.BaseDesdeASCII);
    EXPECT_NE(r.mensajeBaseASCII.find("(" + r.BaseASCII + ")"), std::string::npos);
    return r.BaseASCII;
}

TEST(CodificacionBase, FicherosDeWindowsYUTF8DanLaMismaRuta) {
    struct Caso {
        const char* nombre;
        std::string bytes;
    } casos[] = {
        {"declarado windows-1252", Base("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", kRuta1252)},
        {"declarado ISO-8859-1, comillas simples",
         Base("<?xml version='1.0' encoding = 'ISO-8859-1'?>", kRuta1252)},
        {"sin declaracion", Base("", kRuta1252)},
        {"declaracion sin codificacion", Base("<?xml version=\"1.0\"?>\r\n", kRuta1252)},
        {"UTF-8 sin declaracion", Base("", kRutaUTF8)},
        {"UTF-8 declarado", Base("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", kRutaUTF8)},
        {"UTF-8 con marca", "\xEF\xBB\xBF" + Base("<?xml version=\"1.0\"?>", kRutaUTF8)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(RutaLeida(c.bytes), kRutaUTF8);
    }
}

TEST(CodificacionBase, TextoEnMemoriaIgualQueElFichero) {
    SituacionApertura actual;
    const ResultadoAperturaXML r = AbrirBaseXMLTexto(Base("", kRuta1252), actual, kIngles);
    EXPECT_EQ(r.BaseASCII, kRutaUTF8);
}

TEST(CodificacionBase, Windows1252CompletoYSinPerdidas) {
    std::string todos;
    for (int b = 0x80; b <= 0xFF; ++b) todos += static_cast<char>(b);
    const std::string u = Windows1252AUTF8(todos);
    EXPECT_TRUE(EsUTF8Valido(u));
    EXPECT_EQ(u.substr(0, 3), "\xE2\x82\xAC");                    // 0x80 euro sign
    EXPECT_EQ(Windows1252AUTF8("\x81\x9F"), "\xC2\x81\xC5\xB8");  // undefined byte kept; Ÿ
    // From 0xA0 up the code point equals the byte: 0xFF is U+00FF, written C3 BF.
    EXPECT_EQ(Windows1252AUTF8("\xA0\xFF"), "\xC2\xA0\xC3\xBF");
    EXPECT_EQ(Windows1252AUTF8("abc"), "abc");
}

TEST(CodificacionBase, UTF8ValidoSoloSiEstaBienFormado) {
    struct Caso {
        std::string bytes;
        bool valido;
    } casos[] = {
        {"", true},
        {"ASCII", true},
        {"A\xC3\xB1o \xE2\x82\xAC \xF0\x9F\x8E\xB2", true},
        {"A\xF1o", false},            // a windows-1252 byte
        {"\xC0\x80", false},          // overlong NUL
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xE2\x82", false},          // cut short
        {"\x80", false},              // lone continuation
    };
    for (const Caso& c : casos) EXPECT_EQ(EsUTF8Valido(c.bytes), c.valido) << c.bytes;
}

TEST(CodificacionBase, OtrasCodificacionesPasanSinTocar) {
    // The explicit length keeps the zero bytes; built from the literal alone, the string would
    // stop after three bytes.
    const std::string utf16 = std::string("\xFF\xFE<\0X\0", 6);
    EXPECT_EQ(TextoBaseUTF8(utf16), utf16);
    // 0xF1 followed by '<' is not valid UTF-8, yet the declared name must keep it from being
    // converted as windows-1252.
    const std::string otra = "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><XML>\xF1</XML>";
    EXPECT_EQ(TextoBaseUTF8(otra), otra);
}

}  // namespace
}  // namespace orbimalla
