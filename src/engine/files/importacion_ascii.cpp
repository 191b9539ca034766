#include "files/importacion_ascii.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "core/ranking.h"
#include "core/rutas.h"
#include "files/escritura_segura.h"
#include "messages/catalogo_mensajes.h"

namespace orbimalla {

std::string QuitarSeparadores(std::string_view linea) {
    std::string r;
    r.reserve(linea.size());
    for (char c : linea)
        if (c != '*' && c != '-' && c != ',' && c != '+' && c != ' ') r += c;
    return r;
}

std::string SepararPorBlancos(std::string_view linea) {
    std::string r(linea);
    for (char& c : r)
        if (c == '*' || c == '+' || c == '-') c = ' ';
    return r;
}

bool LineaSinBlancos(std::string_view linea) {
    return linea.find(' ') == std::string_view::npos;
}

std::string DetalleValidacion(FalloValidacion fallo, int32_t apuesta, int16_t idioma, int estrellas) {
    const bool es = EsEspanol(idioma);
    const char* texto = "";
    switch (fallo) {
        case FalloValidacion::Ninguno:
            return "";
        case FalloValidacion::MenosDe5:
            texto = es ? "Apuesta con menos de 5 números (Apuesta " : "Ticket haven't 5 numbers (Ticket ";
            break;
        case FalloValidacion::NumeroFueraIntervalo:
            texto = es ? "Apuestas con números fuera del intervalo 1-50 (Apuesta "
                       : "Tickets with numbers not in 1-50 (Ticket ";
            break;
        case FalloValidacion::NumerosNoAscendentes:
            texto = es ? "Apuestas con números no en orden ascendente (Apuesta "
                       : "Tickets with numbers not in ascendent order (Ticket ";
            break;
        case FalloValidacion::MenosDe7:
            texto = es ? "Apuesta con menos de 7 números (Apuesta " : "Ticket haven't 7 numbers (Ticket ";
            break;
        case FalloValidacion::EstrellaFueraIntervalo:
            // The pool in force goes into the text, so a refused star 12 says why.
            return (es ? "Apuestas con estrellas fuera del intervalo 1-" : "Tickets with stars not in 1-") +
                   std::to_string(estrellas) + (es ? " (Apuesta " : " (Ticket ") + std::to_string(apuesta) +
                   ")";
    }
    return std::string(texto) + std::to_string(apuesta) + ")";
}

std::string MensajeErrorImportacion(const ErrorImportacion& error, int16_t idioma) {
    return TextoMensaje(1, idioma) + " (" + error.descripcion + " " + error.detalle + ")";
}

bool PideDoceEstrellas(const ErrorImportacion& error, int estrellas) {
    return error.fallo == FalloValidacion::EstrellaFueraIntervalo && error.estrella == kEstrellasMaximo &&
           estrellas < kEstrellasMaximo;
}

std::string MensajeLimiteImportacion(int16_t idioma) {
    return TextoMensaje(3, idioma) + std::to_string(kLimiteImportacion) + TextoMensaje(4, idioma);
}

std::string PreguntaEstrellasImportacion(int16_t estrellas, int16_t idioma) {
    if (EsEspanol(idioma))
        return "SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.\r\n"
               "LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene " +
               std::to_string(estrellas) + " estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?";
    return "ONLY NUMBERS WILL BE COMBINATED.\r\nSTARS MODE SECUENTIAL (There are " +
           std::to_string(estrellas) + " different stars), DO YOU CONTINUE ?";
}

std::string AvisoRepetidasImportacion(int32_t repetidas, int16_t idioma) {
    if (EsEspanol(idioma))
        return "AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas\r\n"
               "TOTAL apuestas repetidas: " +
               std::to_string(repetidas);
    return "WARNING: Import system have repeated tickets and these have been eliminated\r\nTOTAL repeated "
           "tickets: " +
           std::to_string(repetidas);
}

namespace {

std::string DescripcionConversion(int16_t idioma) {
    return EsEspanol(idioma) ? "No coinciden los tipos" : "Type mismatch";
}
std::string DescripcionDesbordamiento(int16_t idioma) {
    return EsEspanol(idioma) ? "Desbordamiento" : "Overflow";
}
std::string DescripcionMemoria(int16_t idioma) {
    return EsEspanol(idioma) ? "Memoria insuficiente" : "Out of memory";
}

// Splits a byte stream into lines. CR LF, a lone CR and a lone LF all end a line (files written
// on Linux use LF alone; taking them as one line would drop every bet but the first). Reads the
// file in large blocks; text already in memory is used in place.
class LectorLineas {
  public:
    explicit LectorLineas(std::string_view texto) : datos_(texto.data()), fin_(texto.size()), eof_(true) {}
    explicit LectorLineas(std::FILE* f) : f_(f), bloque_(kBloque) { datos_ = bloque_.data(); }

    // False at the end of the data (or on a read error: see ErrorLectura()).
    bool Siguiente(std::string_view& linea) {
        for (;;) {
            std::size_t p = explorado_;
            const char* d = datos_;
            while (p < fin_ && d[p] != '\n' && d[p] != '\r') ++p;
            if (p < fin_) {
                if (d[p] == '\r' && p + 1 == fin_ && !eof_) {
                    // The LF that may follow this CR is still in the file.
                    explorado_ = p;
                    if (!Rellenar()) return false;
                    continue;
                }
                linea = std::string_view(d + inicio_, p - inicio_);
                std::size_t siguiente = p + 1;
                if (d[p] == '\r' && siguiente < fin_ && d[siguiente] == '\n') ++siguiente;
                inicio_ = explorado_ = siguiente;
                consumidos_ += siguiente - p + linea.size();
                return true;
            }
            if (eof_) {
                if (inicio_ == fin_) return false;
                linea = std::string_view(d + inicio_, fin_ - inicio_);
                consumidos_ += linea.size();
                inicio_ = explorado_ = fin_;
                return true;
            }
            explorado_ = p;
            if (!Rellenar()) return false;
        }
    }

    bool ErrorLectura() const { return error_; }
    int error_errno() const { return errno_; }
    uint64_t Consumidos() const { return consumidos_; }

  private:
    static constexpr std::size_t kBloque = std::size_t{1} << 20;

    bool Rellenar() {
        if (!f_) {
            eof_ = true;
            return true;
        }
        // Move the unfinished line to the front; grow the block when one line fills it.
        if (inicio_ > 0) {
            std::memmove(bloque_.data(), bloque_.data() + inicio_, fin_ - inicio_);
            fin_ -= inicio_;
            explorado_ -= inicio_;
            inicio_ = 0;
        }
        if (fin_ == bloque_.size()) bloque_.resize(bloque_.size() * 2);
        datos_ = bloque_.data();
        const std::size_t n = std::fread(bloque_.data() + fin_, 1, bloque_.size() - fin_, f_);
        fin_ += n;
        if (n == 0) {
            if (std::ferror(f_)) {
                error_ = true;
                errno_ = errno ? errno : EIO;
                return false;
            }
            eof_ = true;
        }
        return true;
    }

    std::FILE* f_ = nullptr;
    std::vector<char> bloque_;
    const char* datos_ = nullptr;
    std::size_t inicio_ = 0, explorado_ = 0, fin_ = 0;
    bool eof_ = false;
    bool error_ = false;
    int errno_ = 0;
    uint64_t consumidos_ = 0;
};

enum class Conversion { Bien, NoNumero, Desbordamiento };

// A field or item as a real number: decimal digits with an optional point and fraction and an
// optional exponent. Signs never reach here (the normalisation removes them); anything else
// (letters, a comma, a tab) is not a number.
Conversion ConvertirReal(std::string_view s, double& v) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    std::size_t digitos = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digitos;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digitos;
    }
    if (digitos == 0) return Conversion::NoNumero;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        std::size_t exp = 0;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++exp;
        if (exp == 0) return Conversion::NoNumero;
    }
    if (i != n) return Conversion::NoNumero;
    const auto r = std::from_chars(s.data(), s.data() + n, v);
    if (r.ec == std::errc::result_out_of_range) return Conversion::Desbordamiento;
    if (r.ec != std::errc() || r.ptr != s.data() + n) return Conversion::NoNumero;
    if (!std::isfinite(v)) return Conversion::Desbordamiento;
    return Conversion::Bien;
}

// Conversion to the nearest integer, halves to the even neighbour, as a 16-bit value.
Conversion Redondear(double v, int& entero) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return Conversion::Desbordamiento;
    entero = static_cast<int>(r);
    return Conversion::Bien;
}

struct ResultadoLinea {
    FalloValidacion fallo = FalloValidacion::Ninguno;
    Conversion conversion = Conversion::Bien;
    int estrella = 0;  // the refused star
    uint8_t valores[7];
};

// Fourteen-digit layout: `campos` holds the first 14 characters of the normalised line.
void ValidarCatorce(const char* campos, ResultadoLinea& r, int estrellas) {
    int v[7];
    for (int j = 0; j < 7; ++j) {
        const char a = campos[2 * j], b = campos[2 * j + 1];
        if (a >= '0' && a <= '9' && b >= '0' && b <= '9') {
            v[j] = (a - '0') * 10 + (b - '0');
        } else {
            v[j] = -1;  // converted when its check comes, so the order of failures stays
        }
    }
    auto convertir = [&](int j) -> bool {
        if (v[j] >= 0) return true;
        double d = 0;
        Conversion c = ConvertirReal(std::string_view(campos + 2 * j, 2), d);
        if (c == Conversion::Bien) c = Redondear(d, v[j]);
        if (c != Conversion::Bien) {
            r.conversion = c;
            return false;
        }
        return true;
    };
    for (int j = 0; j < 5; ++j) {
        if (!convertir(j)) return;
        if (v[j] < 1 || v[j] > 50) {
            r.fallo = FalloValidacion::NumeroFueraIntervalo;
            return;
        }
    }
    for (int j = 0, anterior = 0; j < 5; anterior = v[j], ++j) {
        if (v[j] <= anterior) {
            r.fallo = FalloValidacion::NumerosNoAscendentes;
            return;
        }
    }
    for (int j = 5; j < 7; ++j) {
        if (!convertir(j)) return;
        if (v[j] < 1 || v[j] > estrellas) {
            r.fallo = FalloValidacion::EstrellaFueraIntervalo;
            r.estrella = v[j];
            return;
        }
    }
    for (int j = 0; j < 7; ++j) r.valores[j] = static_cast<uint8_t>(v[j]);
}

inline bool EsSeparador(char c) {
    return c == ' ' || c == '*' || c == '+' || c == '-';
}

// Separated layout: the raw line (the blanking keeps its length), split at blanks.
void ValidarSeparada(std::string_view linea, ResultadoLinea& r, int estrellas) {
    std::string_view items[7];
    int cuantos = 0;
    std::size_t i = 0;
    const std::size_t n = linea.size();
    while (cuantos < 7) {
        while (i < n && EsSeparador(linea[i])) ++i;
        if (i == n) break;
        const std::size_t ini = i;
        while (i < n && !EsSeparador(linea[i])) ++i;
        items[cuantos++] = linea.substr(ini, i - ini);
    }
    if (cuantos < 5) {
        r.fallo = FalloValidacion::MenosDe5;
        return;
    }
    double reales[5];
    for (int j = 0; j < 5; ++j) {
        const Conversion c = ConvertirReal(items[j], reales[j]);
        if (c != Conversion::Bien) {
            r.conversion = c;
            return;
        }
        if (!(reales[j] >= 1.0 && reales[j] <= 50.0)) {
            r.fallo = FalloValidacion::NumeroFueraIntervalo;
            return;
        }
    }
    int v[7] = {};
    for (int j = 0, anterior = 0; j < 5; anterior = v[j], ++j) {
        Redondear(reales[j], v[j]);  // within 1..50: cannot overflow
        if (v[j] <= anterior) {
            r.fallo = FalloValidacion::NumerosNoAscendentes;
            return;
        }
    }
    if (cuantos < 7) {
        r.fallo = FalloValidacion::MenosDe7;
        return;
    }
    for (int j = 5; j < 7; ++j) {
        double d = 0;
        Conversion c = ConvertirReal(items[j], d);
        if (c == Conversion::Bien) c = Redondear(d, v[j]);
        if (c != Conversion::Bien) {
            r.conversion = c;
            return;
        }
        if (v[j] < 1 || v[j] > estrellas) {
            r.fallo = FalloValidacion::EstrellaFueraIntervalo;
            r.estrella = v[j];
            return;
        }
    }
    for (int j = 0; j < 7; ++j) r.valores[j] = static_cast<uint8_t>(v[j]);
}

// Rows that can hold every bet of `bytes` bytes: a bet line has at least 14 characters and, but
// for the last, a line end of at least one byte.
int32_t FilasEstimadas(uint64_t bytes) {
    const uint64_t filas = bytes / 15 + 2;
    return static_cast<int32_t>(filas < static_cast<uint64_t>(kLimiteImportacion) ? filas
                                                                                  : kLimiteImportacion);
}

void Crecer(TablaApuestas& tabla, int32_t usadas) {
    int64_t nuevas = static_cast<int64_t>(tabla.Filas()) * 2 + 16;
    if (nuevas > kLimiteImportacion) nuevas = kLimiteImportacion;
    TablaApuestas mayor(static_cast<int32_t>(nuevas), 7, TablaApuestas::Inicio::SinInicializar);
    if (usadas > 0) std::memcpy(mayor.Datos(), tabla.Datos(), static_cast<std::size_t>(usadas) * 7);
    tabla = std::move(mayor);
}

void AjustarFilas(TablaApuestas& tabla, int32_t filas) {
    if (tabla.Filas() == filas) return;
    TablaApuestas exacta;
    if (filas > 0) {
        exacta.Redimensionar(filas, 7, TablaApuestas::Inicio::SinInicializar);
        std::memcpy(exacta.Datos(), tabla.Datos(), static_cast<std::size_t>(filas) * 7);
    }
    tabla = std::move(exacta);
}

LecturaASCII Leer(LectorLineas& lector, uint64_t bytes_totales, int16_t idioma, Progreso& progreso,
                  int estrellas) {
    LecturaASCII r;
    ProgresoConCuenta* con_cuenta = dynamic_cast<ProgresoConCuenta*>(&progreso);
    auto error = [&](std::string descripcion) {
        r.estado = LecturaASCII::Estado::Error;
        r.error.descripcion = std::move(descripcion);
        r.apuestas.Liberar();
        r.leidas = 0;
        r.VecesNumero.fill(0);
        r.VecesEstrella.fill(0);
        return std::move(r);
    };
    try {
        r.apuestas.Redimensionar(FilasEstimadas(bytes_totales), 7, TablaApuestas::Inicio::SinInicializar);
        std::string_view linea;
        bool primera = true;
        int32_t i = 0;
        while (lector.Siguiente(linea)) {
            if (primera) {
                r.formato = LineaSinBlancos(linea) ? FormatoASCII::Catorce : FormatoASCII::Separado;
                primera = false;
            }
            ResultadoLinea res;
            if (r.formato == FormatoASCII::Catorce) {
                // Only the first 14 characters that survive the normalisation matter.
                char campos[14];
                int k = 0;
                for (std::size_t p = 0; p < linea.size() && k < 14; ++p) {
                    const char c = linea[p];
                    if (c != '*' && c != '-' && c != ',' && c != '+' && c != ' ') campos[k++] = c;
                }
                if (k < 14) continue;
                ++i;
                ValidarCatorce(campos, res, estrellas);
            } else {
                if (linea.size() < 14) continue;
                ++i;
                ValidarSeparada(linea, res, estrellas);
            }
            if (res.conversion != Conversion::Bien) {
                r.error.apuesta = i;
                return error(res.conversion == Conversion::NoNumero ? DescripcionConversion(idioma)
                                                                    : DescripcionDesbordamiento(idioma));
            }
            if (res.fallo != FalloValidacion::Ninguno) {
                r.error.fallo = res.fallo;
                r.error.apuesta = i;
                r.error.estrella = res.estrella;
                r.error.detalle = DetalleValidacion(res.fallo, i, idioma, estrellas);
                return error("");
            }
            if (i > r.apuestas.Filas()) Crecer(r.apuestas, i - 1);
            std::memcpy(r.apuestas.Fila(i), res.valores, 7);
            for (int j = 0; j < 5; ++j) ++r.VecesNumero[res.valores[j] - 1];
            ++r.VecesEstrella[res.valores[5] - 1];
            ++r.VecesEstrella[res.valores[6] - 1];
            r.leidas = i;
            if (i % kServicioImportacion == 0) {
                if (con_cuenta) con_cuenta->Cuenta(i);
                if (bytes_totales > 0) {
                    const uint64_t pct = lector.Consumidos() * 100 / bytes_totales;
                    progreso.Avance(static_cast<int>(pct > 100 ? 100 : pct));
                }
                if (progreso.Detener()) {
                    r.estado = LecturaASCII::Estado::Detenida;
                    r.apuestas.Liberar();
                    r.leidas = 0;
                    return r;
                }
            }
            if (i >= kLimiteImportacion) {
                r.limiteAlcanzado = true;
                break;
            }
        }
        if (lector.ErrorLectura())
            return error(DescripcionErrorSistema(
                std::error_code(lector.error_errno(), std::generic_category()), idioma));
        AjustarFilas(r.apuestas, r.leidas);
    } catch (const std::bad_alloc&) {
        return error(DescripcionMemoria(idioma));
    }
    if (con_cuenta) con_cuenta->Cuenta(r.leidas);
    return r;
}

}  // namespace

LecturaASCII LeerApuestasASCIITexto(std::string_view contenido, int16_t idioma, Progreso& progreso,
                                    int estrellas) {
    LectorLineas lector(contenido);
    return Leer(lector, contenido.size(), idioma, progreso, estrellas);
}

LecturaASCII LeerApuestasASCII(const std::filesystem::path& fichero, int16_t idioma, Progreso& progreso,
                               int estrellas) {
    std::error_code ec;
    if (std::filesystem::is_directory(fichero, ec)) {
        LecturaASCII r;
        r.estado = LecturaASCII::Estado::Error;
        r.error.descripcion =
            DescripcionErrorSistema(std::make_error_code(std::errc::is_a_directory), idioma);
        return r;
    }
    errno = 0;
    std::FILE* f = AbrirFichero(fichero, "rb");
    if (!f) {
        LecturaASCII r;
        r.estado = LecturaASCII::Estado::Error;
        r.error.descripcion =
            DescripcionErrorSistema(std::error_code(errno ? errno : ENOENT, std::generic_category()), idioma);
        return r;
    }
    uint64_t bytes = 0;
    const auto tam = std::filesystem::file_size(fichero, ec);
    if (!ec) bytes = tam;
    LecturaASCII r;
    try {
        LectorLineas lector(f);
        r = Leer(lector, bytes, idioma, progreso, estrellas);
    } catch (const std::bad_alloc&) {
        r = LecturaASCII{};
        r.estado = LecturaASCII::Estado::Error;
        r.error.descripcion = DescripcionMemoria(idioma);
    }
    std::fclose(f);
    return r;
}

bool EliminarRepetidas(const TablaApuestas& apuestas, int32_t filas, SinRepetidas& salida,
                       Progreso& progreso) {
    salida = SinRepetidas{};
    std::vector<uint8_t> marcas(static_cast<std::size_t>(kMaximoCombinaciones) + 1, 0);
    int32_t distintas = 0;
    for (int32_t i = 1; i <= filas; ++i) {
        const int32_t rango = CombinacionANumero(5, kNumeros, apuestas.Fila(i));
        uint8_t& m = marcas[static_cast<std::size_t>(rango)];
        if (m) {
            ++salida.repetidas;
        } else {
            m = 1;
            ++distintas;
        }
        if (i % 10000 == 0 && progreso.Detener()) return false;
    }
    salida.distintas.Redimensionar(distintas, 5, TablaApuestas::Inicio::SinInicializar);
    // Walking the ranks in ascending order is walking the combinations in lexicographic order,
    // so the rows come out sorted without converting each rank back.
    int32_t rango = 0, fila = 0;
    for (uint8_t a = 1; a <= 46; ++a)
        for (uint8_t b = a + 1; b <= 47; ++b) {
            if (progreso.Detener()) return false;
            for (uint8_t c = b + 1; c <= 48; ++c)
                for (uint8_t d = c + 1; d <= 49; ++d)
                    for (uint8_t e = d + 1; e <= 50; ++e) {
                        if (!marcas[static_cast<std::size_t>(++rango)]) continue;
                        uint8_t* f = salida.distintas.Fila(++fila);
                        f[0] = a, f[1] = b, f[2] = c, f[3] = d, f[4] = e;
                    }
        }
    return true;
}

namespace {

ImportacionASCII Importar(LecturaASCII&& lectura, int16_t idioma, Progreso& progreso) {
    ImportacionASCII r;
    switch (lectura.estado) {
        case LecturaASCII::Estado::Error:
            r.estado = ImportacionASCII::Estado::Error;
            r.mensajeError = MensajeErrorImportacion(lectura.error, idioma);
            r.error = lectura.error;
            return r;
        case LecturaASCII::Estado::Detenida:
            r.estado = ImportacionASCII::Estado::Detenida;
            return r;
        case LecturaASCII::Estado::Completa:
            break;
    }
    r.limiteAlcanzado = lectura.limiteAlcanzado;
    if (r.limiteAlcanzado) r.avisoLimite = MensajeLimiteImportacion(idioma);
    r.leidas = lectura.leidas;
    r.VecesNumero = lectura.VecesNumero;
    r.VecesEstrella = lectura.VecesEstrella;
    if (r.leidas == 0) {
        r.estado = ImportacionASCII::Estado::SinApuestas;
        return r;
    }
    for (int n = 1; n <= kNumeros; ++n) r.marcadas.MarcarNumero(n, r.VecesNumero[n - 1] > 0);
    for (int e = 1; e <= kEstrellasMaximo; ++e) r.marcadas.MarcarEstrella(e, r.VecesEstrella[e - 1] > 0);
    r.estrellasDistintas = r.marcadas.ContarEstrellas();
    if (r.estrellasDistintas > 2) {
        r.preguntarEstrellas = true;
        r.preguntaEstrellas = PreguntaEstrellasImportacion(r.estrellasDistintas, idioma);
    }
    SinRepetidas sin;
    try {
        if (!EliminarRepetidas(lectura.apuestas, lectura.leidas, sin, progreso)) {
            ImportacionASCII detenida;
            detenida.estado = ImportacionASCII::Estado::Detenida;
            return detenida;
        }
    } catch (const std::bad_alloc&) {
        ImportacionASCII fallo;
        fallo.estado = ImportacionASCII::Estado::Error;
        ErrorImportacion e;
        e.descripcion = DescripcionMemoria(idioma);
        fallo.mensajeError = MensajeErrorImportacion(e, idioma);
        return fallo;
    }
    lectura.apuestas.Liberar();
    r.distintas = sin.distintas.Filas();
    r.repetidas = sin.repetidas;
    if (r.repetidas > 0) r.avisoRepetidas = AvisoRepetidasImportacion(r.repetidas, idioma);
    r.TablaImportadas = std::move(sin.distintas);
    r.estado = ImportacionASCII::Estado::Importada;
    return r;
}

}  // namespace

ImportacionASCII ImportarFicheroASCII(const std::filesystem::path& fichero, int16_t idioma,
                                      Progreso& progreso, int estrellas) {
    return Importar(LeerApuestasASCII(fichero, idioma, progreso, estrellas), idioma, progreso);
}

ImportacionASCII ImportarTextoASCII(std::string_view contenido, int16_t idioma, Progreso& progreso,
                                    int estrellas) {
    return Importar(LeerApuestasASCIITexto(contenido, idioma, progreso, estrellas), idioma, progreso);
}

void AplicarImportacionASCII(EstadoPrograma& estado, ImportacionASCII&& importacion) {
    if (importacion.estado != ImportacionASCII::Estado::Importada) {
        DescartarImportacionASCII(estado);
        return;
    }
    estado.base = importacion.marcadas;
    estado.CargarNumerosBase();
    const int32_t d = importacion.TablaImportadas.Filas();
    TablaApuestas reducidas(d, 7);
    for (int32_t i = 1; i <= d; ++i) std::memcpy(reducidas.Fila(i), importacion.TablaImportadas.Fila(i), 5);
    estado.TablaImportadas = std::move(importacion.TablaImportadas);
    estado.NumApuestasImportadas = d;
    estado.TablaReducidas = std::move(reducidas);
    estado.numApuestasReducidas = 0;  // nothing reduced yet: the user calculates next
    estado.optimizadaDesde = 0;
    estado.ObjetivoReducidas = {};
    estado.EliminadasPorFiltro.fill(0);
    estado.BaseGuardada = false;
}

void DescartarImportacionASCII(EstadoPrograma& estado) {
    estado.base.LimpiarNumeros();
    estado.base.LimpiarEstrellas();
    estado.TablaImportadas.Liberar();
    estado.NumApuestasImportadas = 0;
    estado.EliminadasPorFiltro.fill(0);
    estado.BaseGuardada = false;
}

}  // namespace orbimalla
