#include "filters/pasadas_filtros.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "filters/filtrar_apuestas.h"

namespace orbimalla {

namespace {

// The figure of five numbers spread over classes, from the number k of non-empty classes and the
// size of the largest one: with two classes 4-1 and 3-2 differ by their largest class, with three
// classes 3-1-1 and 2-2-1 likewise.
int FiguraDe(int clases, int mayor) {
    switch (clases) {
        case 1:
            return 1;
        case 2:
            return mayor == 4 ? 2 : 3;
        case 3:
            return mayor == 3 ? 4 : 5;
        case 4:
            return 6;
        default:
            return 7;
    }
}

// Figure of five numbers whose class sizes are `tamanos`.
int FiguraDeTamanos(const int* tamanos, int clases) {
    int k = 0;
    int mayor = 0;
    for (int i = 0; i < clases; ++i) {
        if (tamanos[i] > 0) ++k;
        mayor = std::max(mayor, tamanos[i]);
    }
    return FiguraDe(k, mayor);
}

// Numbers allowed by a range of the distance filter, as bits 0..63; a range 0..0 allows all.
uint64_t BitsRango(int16_t minimo, int16_t maximo) {
    if (minimo == 0 && maximo == 0) return ~uint64_t{0};
    uint64_t bits = 0;
    for (int v = std::max<int>(minimo, 0); v <= std::min<int>(maximo, 63); ++v) bits |= uint64_t{1} << v;
    return bits;
}

uint64_t MascaraNumeros(const ConjuntoNumeros& s) {
    uint64_t m = 0;
    for (int k = 1; k <= 50; ++k)
        if (s.Contiene(k)) m |= uint64_t{1} << (k - 1);
    return m;
}

uint8_t BitsAciertos(const ConjuntoAciertos& a) {
    uint8_t bits = 0;
    for (int h = 0; h <= 5; ++h)
        if (a.Permite(h)) bits |= static_cast<uint8_t>(1u << h);
    return bits;
}

inline void Ordenar2(int& a, int& b) {
    const int lo = std::min(a, b);
    b = std::max(a, b);
    a = lo;
}

// Can the conditions `bloques` (allowed hits as bits) be given distinct slots among the `c` slots
// whose hits are `h`? Tries the slots of each condition in slot order.
bool Asignable(const uint8_t* bloques, int m, const int* h, int c, unsigned usados = 0) {
    if (m == 0) return true;
    for (int s = 0; s < c; ++s) {
        if ((usados >> s) & 1u) continue;
        if (!((bloques[0] >> h[s]) & 1u)) continue;
        if (Asignable(bloques + 1, m - 1, h, c, usados | (1u << s))) return true;
    }
    return false;
}

constexpr int kGruposPorPalabra = 10;       // one-hot fields of 6 bits in a 64-bit word
constexpr int kRelacionadosPorPalabra = 5;  // 4 slots x 3 bits = 12 bits per related group

}  // namespace

PasadasFiltros::PasadasFiltros(const TablaApuestas& tabla, const std::vector<uint8_t>& numeros_base,
                               MarcasEliminacion& marcas, const ConfigFiltros& config, Progreso& progreso)
    : tabla_(tabla), marcas_(marcas), c_(config), progreso_(progreso) {
    n_base_ = static_cast<int>(std::min<std::size_t>(numeros_base.size(), 255));
    for (int p = 1; p <= n_base_; ++p) {
        const uint8_t x = numeros_base[static_cast<std::size_t>(p - 1)];
        if (x < 1 || x > 50) continue;
        numero_[static_cast<std::size_t>(p)] = x;
        base_ |= uint64_t{1} << (x - 1);
    }
    const int32_t n = tabla_.Filas();
    vivas_.reserve(static_cast<std::size_t>(n));
    for (int32_t b = 1; b <= n; ++b)
        if (marcas_[b] == 0) vivas_.push_back(b);
}

bool PasadasFiltros::Servicio(int32_t fila) {
    const int avance = static_cast<int>(int64_t{fila} * 100 / tabla_.Filas());
    if (avance != ultimo_avance_) {
        ultimo_avance_ = avance;
        progreso_.Avance(avance);
    }
    return progreso_.Detener();
}

template <class Falla>
int32_t PasadasFiltros::Recorrer(Falla&& falla) {
    const int32_t n = tabla_.Filas();
    const std::size_t columnas = static_cast<std::size_t>(tabla_.Columnas());
    const uint8_t* datos = tabla_.Datos();
    uint8_t* marca = marcas_.Filas() - 1;  // marca[b] is the mark of row b
    int32_t* vivas = vivas_.data();
    const int32_t total = static_cast<int32_t>(vivas_.size());
    int32_t leidas = 0;
    int32_t quedan = 0;
    int32_t cuenta = 0;
    ultimo_avance_ = -1;
    // The rows between two service points, then the service point itself (before rows 2000,
    // 4000, ... whether or not those rows are still kept).
    for (int64_t punto = kApuestasPorServicio;; punto += kApuestasPorServicio) {
        const int64_t limite = punto <= n ? punto : INT64_MAX;
        for (; leidas < total && vivas[leidas] < limite; ++leidas) {
            const int32_t b = vivas[leidas];
            const bool rechazada = falla(datos + static_cast<std::size_t>(b - 1) * columnas);
            vivas[quedan] = b;
            quedan += !rechazada;
            marca[b] = rechazada;
            cuenta += rechazada;
        }
        if (punto > n) break;
        if (Servicio(static_cast<int32_t>(punto))) {
            detenido_ = true;
            std::copy(vivas + leidas, vivas + total, vivas + quedan);
            quedan += total - leidas;
            break;
        }
    }
    vivas_.resize(static_cast<std::size_t>(quedan));
    return cuenta;
}

// A pass whose checks cannot reject any row still walks the table in the plain form; only its
// service points are left to keep.
int32_t PasadasFiltros::SoloServicios() {
    ultimo_avance_ = -1;
    for (int64_t punto = kApuestasPorServicio; punto <= tabla_.Filas(); punto += kApuestasPorServicio) {
        if (Servicio(static_cast<int32_t>(punto))) {
            detenido_ = true;
            break;
        }
    }
    return 0;
}

int32_t PasadasFiltros::PorClave(const PorPosicion32& codigo, const std::vector<uint8_t>& rechazada) {
    if (std::none_of(rechazada.begin(), rechazada.end(), [](uint8_t r) { return r != 0; }))
        return SoloServicios();
    const uint32_t* cod = codigo.data();
    const uint8_t* rech = rechazada.data();
    return Recorrer([cod, rech](const uint8_t* f) {
        return rech[cod[f[0]] + cod[f[1]] + cod[f[2]] + cod[f[3]] + cod[f[4]]] != 0;
    });
}

int32_t PasadasFiltros::Ejecutar(int filtro) {
    if (detenido_) return 0;
    switch (filtro) {
        case kAltosBajos:
            return AltosBajos();
        case kDecenas:
            return Decenas();
        case kDistancias:
            return Distancias();
        case kGrupos:
            return Grupos();
        case kParesImpares:
            return ParesImpares();
        case kSeguidos:
            return Seguidos();
        case kSumas:
            return Sumas();
        case kTerminaciones:
            return Terminaciones();
        case kGruposRelacionados:
            return GruposRelacionados();
        case kPosiciones:
            return Posiciones();
        default:
            return 0;
    }
}

int32_t PasadasFiltros::AltosBajos() {
    const bool altos = !c_.Altos.Vacio();
    const bool bajos = !c_.Bajos.Vacio();
    std::vector<uint8_t> rechazada(8, 0);  // by count of high numbers
    for (int h = 0; h <= 5; ++h)
        rechazada[h] = (altos && !c_.Altos.Permite(h)) || (bajos && !c_.Bajos.Permite(5 - h));
    PorPosicion32 alto{};
    for (int p = 1; p <= n_base_; ++p) alto[p] = numero_[p] >= 25;
    return PorClave(alto, rechazada);
}

int32_t PasadasFiltros::ParesImpares() {
    if (c_.ParesActivos.Vacio()) return 0;
    std::vector<uint8_t> rechazada(8, 0);
    for (int e = 0; e <= 5; ++e) rechazada[e] = !c_.ParesActivos.Permite(e);
    PorPosicion32 par{};
    for (int p = 1; p <= n_base_; ++p) par[p] = numero_[p] != 0 && numero_[p] % 2 == 0;
    return PorClave(par, rechazada);
}

int32_t PasadasFiltros::Decenas() {
    // The five counts as 3-bit fields of one key: ten k in bits 3k..3k+2.
    const ConjuntoAciertos* decena[5] = {&c_.Decena0109, &c_.Decena1019, &c_.Decena2029, &c_.Decena3039,
                                         &c_.Decena4050};
    const bool figuras = !c_.FigurasDecenas.Vacio();
    std::vector<uint8_t> rechazada(1u << 15, 0);
    int t[5];
    for (t[0] = 0; t[0] <= 5; ++t[0])
        for (t[1] = 0; t[0] + t[1] <= 5; ++t[1])
            for (t[2] = 0; t[0] + t[1] + t[2] <= 5; ++t[2])
                for (t[3] = 0; t[0] + t[1] + t[2] + t[3] <= 5; ++t[3]) {
                    t[4] = 5 - t[0] - t[1] - t[2] - t[3];
                    bool falla = figuras && !c_.FigurasDecenas.Permite(FiguraDeTamanos(t, 5));
                    for (int k = 0; k < 5 && !falla; ++k)
                        falla = !decena[k]->Vacio() && !decena[k]->Permite(t[k]);
                    uint32_t clave = 0;
                    for (int k = 0; k < 5; ++k) clave |= static_cast<uint32_t>(t[k]) << (3 * k);
                    rechazada[clave] = falla;
                }
    PorPosicion32 codigo{};
    for (int p = 1; p <= n_base_; ++p) codigo[p] = 1u << (3 * std::min(numero_[p] / 10, 4));
    return PorClave(codigo, rechazada);
}

int32_t PasadasFiltros::Sumas() {
    bool alguno = false;
    for (const Intervalo& iv : c_.Intervalos) alguno = alguno || iv.SumaMinima != 0 || iv.SumaMaxima != 0;
    if (!alguno) return 0;
    std::vector<uint8_t> rechazada(256, 0);
    for (int s = 15; s <= 240; ++s) {
        bool dentro = false;
        for (const Intervalo& iv : c_.Intervalos)
            dentro = dentro ||
                     ((iv.SumaMinima != 0 || iv.SumaMaxima != 0) && iv.SumaMinima <= s && s <= iv.SumaMaxima);
        rechazada[s] = !dentro;
    }
    PorPosicion32 numero{};
    for (int p = 0; p < 256; ++p) numero[p] = numero_[p];
    return PorClave(numero, rechazada);
}

int32_t PasadasFiltros::Distancias() {
    const uint64_t rango[5] = {BitsRango(c_.Distancia12Minima, c_.Distancia12Maxima),
                               BitsRango(c_.Distancia23Minima, c_.Distancia23Maxima),
                               BitsRango(c_.Distancia34Minima, c_.Distancia34Maxima),
                               BitsRango(c_.Distancia45Minima, c_.Distancia45Maxima),
                               BitsRango(c_.Distancia15Minima, c_.Distancia15Maxima)};
    if (std::all_of(rango, rango + 5, [](uint64_t r) { return r == ~uint64_t{0}; })) return SoloServicios();
    const uint8_t* num = numero_.data();
    auto con_orden = [&](auto ordenadas) {
        return Recorrer([&](const uint8_t* f) {
            const int x0 = num[f[0]], x4 = num[f[4]];
            int g[4] = {num[f[1]] - x0, num[f[2]] - num[f[1]], num[f[3]] - num[f[2]], x4 - num[f[3]]};
            if constexpr (decltype(ordenadas)::value) {
                Ordenar2(g[0], g[1]);
                Ordenar2(g[2], g[3]);
                Ordenar2(g[0], g[2]);
                Ordenar2(g[1], g[3]);
                Ordenar2(g[1], g[2]);
            }
            // Shifts are taken mod 64 so that a damaged row cannot shift out of range.
            const uint64_t ok = (rango[0] >> (g[0] & 63)) & (rango[1] >> (g[1] & 63)) &
                                (rango[2] >> (g[2] & 63)) & (rango[3] >> (g[3] & 63)) &
                                (rango[4] >> ((x4 - x0) & 63));
            return (ok & 1u) == 0;
        });
    };
    return c_.DistanciasOrdenadas == 1 ? con_orden(std::true_type{}) : con_orden(std::false_type{});
}

int32_t PasadasFiltros::Seguidos() {
    const bool seguidos = !c_.NumerosSeguidos.Vacio();
    const bool figuras = !c_.FigurasSeguidos.Vacio();
    if (!seguidos && !figuras) return 0;
    // Bit j of the pattern: number j+2 follows number j+1 (the runs are cut where a bit is 0).
    uint8_t rechazada[16];
    for (unsigned patron = 0; patron < 16; ++patron) {
        int runs = 1, mayor = 1, actual = 1;
        for (int j = 0; j < 4; ++j) {
            if ((patron >> j) & 1u)
                ++actual;
            else {
                ++runs;
                actual = 1;
            }
            mayor = std::max(mayor, actual);
        }
        rechazada[patron] = (figuras && !c_.FigurasSeguidos.Permite(FiguraDe(runs, mayor))) ||
                            (seguidos && !c_.NumerosSeguidos.Permite(mayor));
    }
    if (std::none_of(rechazada, rechazada + 16, [](uint8_t r) { return r != 0; })) return SoloServicios();
    const uint8_t* num = numero_.data();
    return Recorrer([&](const uint8_t* f) {
        const int x0 = num[f[0]], x1 = num[f[1]], x2 = num[f[2]], x3 = num[f[3]], x4 = num[f[4]];
        const unsigned patron =
            (x1 == x0 + 1) | (x2 == x1 + 1) << 1 | (x3 == x2 + 1) << 2 | (x4 == x3 + 1) << 3;
        return rechazada[patron] != 0;
    });
}

int32_t PasadasFiltros::Terminaciones() {
    const bool figuras = !c_.FigurasTerminaciones.Vacio();
    // Rejected figures by the number of pairs of numbers that share a final digit: 5-0 has 10
    // such pairs, 4-1 6, 3-2 4, 3-1-1 3, 2-2-1 2, 2-1-1-1 1 and 1-1-1-1-1 none.
    uint8_t figura_rechazada[11] = {};
    constexpr int kFiguraPorPares[11] = {7, 6, 5, 4, 3, 0, 2, 0, 0, 0, 1};
    for (int pares = 0; pares <= 10; ++pares)
        if (kFiguraPorPares[pares] != 0)
            figura_rechazada[pares] = figuras && !c_.FigurasTerminaciones.Permite(kFiguraPorPares[pares]);
    uint8_t suma_rechazada[64] = {};
    bool alguna_suma = false;
    for (int s = 0; s <= 45; ++s) {
        suma_rechazada[s] = s < c_.SumaTerminacionesMinimo || s > c_.SumaTerminacionesMaximo;
        alguna_suma = alguna_suma || suma_rechazada[s];
    }
    // Active digits: 3-bit count field of digit d at bit 3d, and the counts allowed for it.
    int digitos[10];
    uint8_t permitidas[10];
    int activos = 0;
    for (int d = 0; d < 10; ++d)
        if (!c_.TerminadosEn[d].Vacio()) {
            digitos[activos] = 3 * d;
            permitidas[activos++] = BitsAciertos(c_.TerminadosEn[d]);
        }
    if (!figuras && !alguna_suma && activos == 0) return SoloServicios();
    uint8_t digito[256] = {};
    for (int p = 1; p <= n_base_; ++p) digito[p] = numero_[p] % 10;
    return Recorrer([&](const uint8_t* f) {
        const int d0 = digito[f[0]], d1 = digito[f[1]], d2 = digito[f[2]], d3 = digito[f[3]],
                  d4 = digito[f[4]];
        if (suma_rechazada[d0 + d1 + d2 + d3 + d4]) return true;
        if (figuras) {
            const int pares = (d0 == d1) + (d0 == d2) + (d0 == d3) + (d0 == d4) + (d1 == d2) + (d1 == d3) +
                              (d1 == d4) + (d2 == d3) + (d2 == d4) + (d3 == d4);
            if (figura_rechazada[pares]) return true;
        }
        if (activos != 0) {
            const uint32_t cuentas =
                (1u << (3 * d0)) + (1u << (3 * d1)) + (1u << (3 * d2)) + (1u << (3 * d3)) + (1u << (3 * d4));
            for (int k = 0; k < activos; ++k)
                if (!((permitidas[k] >> ((cuentas >> digitos[k]) & 7u)) & 1u)) return true;
        }
        return false;
    });
}

int32_t PasadasFiltros::Posiciones() {
    // For each base position, bit j set when its number may stand in place j+1 of a bet.
    uint8_t vale[256] = {};
    bool alguna = false;
    uint64_t bola[5];
    for (int j = 0; j < 5; ++j) {
        bola[j] = c_.Bola[j].Vacio() ? ~uint64_t{0} : MascaraNumeros(c_.Bola[j]);
        alguna = alguna || !c_.Bola[j].Vacio();
    }
    if (!alguna) return SoloServicios();
    for (int p = 1; p <= n_base_; ++p)
        for (int j = 0; j < 5 && numero_[p] != 0; ++j)
            if ((bola[j] >> (numero_[p] - 1)) & 1u) vale[p] |= static_cast<uint8_t>(1u << j);
    return Recorrer([&](const uint8_t* f) {
        return ((vale[f[0]] & (vale[f[1]] >> 1) & (vale[f[2]] >> 2) & (vale[f[3]] >> 3) & (vale[f[4]] >> 4)) &
                1u) == 0;
    });
}

int32_t PasadasFiltros::Grupos() {
    // The groups that can reject something, each as a 6-bit field of a word in which the bet's
    // hit count h is kept as the single bit h: adding (field & member) for each of the bet's
    // numbers that belongs to the group moves the bit up by one.
    struct Campo {
        uint64_t numeros;
        uint8_t prohibidas;
    };
    std::vector<Campo> campos;
    bool con_numeros = false;
    for (const Grupo& g : c_.Grupos) {
        if (g.Numeros.Vacio()) continue;
        con_numeros = true;
        const uint64_t numeros = MascaraNumeros(g.Numeros) & base_;
        const int dentro = std::popcount(numeros);
        const int desde = std::max(0, 5 - (n_base_ - dentro));
        const int hasta = std::min(5, dentro);
        const uint8_t prohibidas = static_cast<uint8_t>(~BitsAciertos(g.Aciertos) & 0x3Fu);
        bool puede = false;
        for (int h = desde; h <= hasta; ++h) puede = puede || ((prohibidas >> h) & 1u);
        if (puede) campos.push_back({numeros, prohibidas});
    }
    if (!con_numeros) return 0;
    if (campos.empty()) return SoloServicios();
    const int palabras = static_cast<int>((campos.size() + kGruposPorPalabra - 1) / kGruposPorPalabra);
    std::vector<uint64_t> miembro(static_cast<std::size_t>(256 * palabras), 0);  // [posicion][palabra]
    std::vector<uint64_t> inicio(static_cast<std::size_t>(palabras), 0);
    std::vector<uint64_t> prohibido(static_cast<std::size_t>(palabras), 0);
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const std::size_t w = i / kGruposPorPalabra;
        const int desplazamiento = static_cast<int>(6 * (i % kGruposPorPalabra));
        inicio[w] |= uint64_t{1} << desplazamiento;
        prohibido[w] |= uint64_t{campos[i].prohibidas} << desplazamiento;
        for (int p = 1; p <= n_base_; ++p)
            if (numero_[p] != 0 && ((campos[i].numeros >> (numero_[p] - 1)) & 1u))
                miembro[static_cast<std::size_t>(p * palabras) + w] |= uint64_t{0x3F} << desplazamiento;
    }
    const uint64_t* mb = miembro.data();
    const uint64_t* ini = inicio.data();
    const uint64_t* proh = prohibido.data();
    return Recorrer([&](const uint8_t* f) {
        const uint64_t* m0 = mb + f[0] * palabras;
        const uint64_t* m1 = mb + f[1] * palabras;
        const uint64_t* m2 = mb + f[2] * palabras;
        const uint64_t* m3 = mb + f[3] * palabras;
        const uint64_t* m4 = mb + f[4] * palabras;
        for (int w = 0; w < palabras; ++w) {
            uint64_t s = ini[w];
            s += s & m0[w];
            s += s & m1[w];
            s += s & m2[w];
            s += s & m3[w];
            s += s & m4[w];
            if (s & proh[w]) return true;
        }
        return false;
    });
}

int32_t PasadasFiltros::GruposRelacionados() {
    // Each applied related group gets 12 bits of a word: the hits of its slots as four 3-bit
    // counts, summed over the bet's numbers; a 4096-bit table per group says which hit counts
    // let its conditions take distinct slots.
    std::vector<std::array<uint64_t, 64>> pasa;
    std::vector<std::array<uint64_t, 4>> subgrupos;  // numbers of the slots in use
    int aplicados = 0;
    for (const GrupoRelacionado& gr : c_.GruposRelacionados) {
        std::array<uint64_t, 4> slots{};
        int c = 0;
        for (const ConjuntoNumeros& s : gr.Subgrupos)
            if (!s.Vacio()) slots[c++] = MascaraNumeros(s);
        if (c == 0) break;  // later related groups are not applied
        ++aplicados;
        uint8_t bloques[4];
        int m = 0;
        for (const ConjuntoAciertos& k : gr.Condiciones)
            if (!k.Vacio()) bloques[m++] = BitsAciertos(k);
        std::array<uint64_t, 64> tabla{};
        bool rechaza = false;
        int tope[4] = {0, 0, 0, 0};
        for (int s = 0; s < c; ++s) tope[s] = std::min(5, std::popcount(slots[s] & base_));
        int h[4] = {0, 0, 0, 0};
        for (h[0] = 0; h[0] <= 5; ++h[0])
            for (h[1] = 0; h[1] <= (c > 1 ? 5 : 0); ++h[1])
                for (h[2] = 0; h[2] <= (c > 2 ? 5 : 0); ++h[2])
                    for (h[3] = 0; h[3] <= (c > 3 ? 5 : 0); ++h[3]) {
                        const bool ok = m >= 1 && m <= 4 && Asignable(bloques, m, h, c);
                        const unsigned clave = h[0] | h[1] << 3 | h[2] << 6 | h[3] << 9;
                        if (ok) tabla[clave >> 6] |= uint64_t{1} << (clave & 63);
                        if (!ok && h[0] <= tope[0] && h[1] <= tope[1] && h[2] <= tope[2] && h[3] <= tope[3])
                            rechaza = true;
                    }
        if (rechaza) {
            pasa.push_back(tabla);
            subgrupos.push_back(slots);
        }
    }
    if (aplicados == 0) return 0;
    if (pasa.empty()) return SoloServicios();
    const int grupos = static_cast<int>(pasa.size());
    const int palabras = (grupos + kRelacionadosPorPalabra - 1) / kRelacionadosPorPalabra;
    std::vector<uint64_t> codigo(static_cast<std::size_t>(256 * palabras), 0);  // [posicion][palabra]
    for (int g = 0; g < grupos; ++g) {
        const int w = g / kRelacionadosPorPalabra;
        const int base = 12 * (g % kRelacionadosPorPalabra);
        for (int s = 0; s < 4; ++s)
            for (int p = 1; p <= n_base_; ++p)
                if (numero_[p] != 0 && ((subgrupos[g][s] >> (numero_[p] - 1)) & 1u))
                    codigo[static_cast<std::size_t>(p * palabras + w)] += uint64_t{1} << (base + 3 * s);
    }
    const uint64_t* cod = codigo.data();
    const std::array<uint64_t, 64>* tablas = pasa.data();
    return Recorrer([&](const uint8_t* f) {
        for (int w = 0; w < palabras; ++w) {
            const uint64_t suma = cod[f[0] * palabras + w] + cod[f[1] * palabras + w] +
                                  cod[f[2] * palabras + w] + cod[f[3] * palabras + w] +
                                  cod[f[4] * palabras + w];
            const int primero = w * kRelacionadosPorPalabra;
            const int ultimo = std::min(grupos, primero + kRelacionadosPorPalabra);
            for (int g = primero; g < ultimo; ++g) {
                const unsigned clave = static_cast<unsigned>(suma >> (12 * (g - primero))) & 0xFFFu;
                if (!((tablas[g][clave >> 6] >> (clave & 63)) & 1u)) return true;
            }
        }
        return false;
    });
}

}  // namespace orbimalla
