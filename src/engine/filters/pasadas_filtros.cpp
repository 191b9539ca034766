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
    // The first walk reads every row and skips the marked ones; it leaves the list of the rows
    // it keeps, which the later walks read instead.
    const bool primera = !con_lista_;
    if (primera) {
        vivas_ = std::make_unique_for_overwrite<int32_t[]>(static_cast<std::size_t>(tabla_.Filas()) + 1);
        con_lista_ = true;
    }
    return primera ? Recorrer<true>(falla) : Recorrer<false>(falla);
}

template <bool kPrimera, class Falla>
int32_t PasadasFiltros::Recorrer(Falla& falla) {
    const int32_t n = tabla_.Filas();
    const std::size_t columnas = static_cast<std::size_t>(tabla_.Columnas());
    const uint8_t* datos = tabla_.Datos();
    uint8_t* marca = marcas_.Filas() - 1;  // marca[b] is the mark of row b
    int32_t* vivas = vivas_.get();
    const int32_t total = kPrimera ? n : num_vivas_;
    auto fila = [vivas](int32_t i) { return kPrimera ? i + 1 : vivas[i]; };
    int32_t leidas = 0;
    int32_t quedan = 0;
    int32_t cuenta = 0;
    ultimo_avance_ = -1;
    // The rows between two service points, then the service point itself (before rows 2000,
    // 4000, ... whether or not those rows are still kept).
    for (int64_t punto = kApuestasPorServicio;; punto += kApuestasPorServicio) {
        const int64_t limite = punto <= n ? punto : INT64_MAX;
        for (; leidas < total && fila(leidas) < limite; ++leidas) {
            const int32_t b = fila(leidas);
            if (kPrimera && marca[b] != 0) continue;
            const bool rechazada = falla(datos + static_cast<std::size_t>(b - 1) * columnas);
            vivas[quedan] = b;
            quedan += !rechazada;
            marca[b] = rechazada;
            cuenta += rechazada;
        }
        if (punto > n) break;
        if (Servicio(static_cast<int32_t>(punto))) {
            detenido_ = true;
            for (; leidas < total; ++leidas)  // the rows not reached stay in the list
                if (!kPrimera || marca[fila(leidas)] == 0) vivas[quedan++] = fila(leidas);
            break;
        }
    }
    num_vivas_ = quedan;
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
    const int16_t limites[5][2] = {{c_.Distancia12Minima, c_.Distancia12Maxima},
                                   {c_.Distancia23Minima, c_.Distancia23Maxima},
                                   {c_.Distancia34Minima, c_.Distancia34Maxima},
                                   {c_.Distancia45Minima, c_.Distancia45Maxima},
                                   {c_.Distancia15Minima, c_.Distancia15Maxima}};
    uint64_t rango[5];
    for (int k = 0; k < 5; ++k) rango[k] = BitsRango(limites[k][0], limites[k][1]);
    if (std::all_of(rango, rango + 5, [](uint64_t r) { return r == ~uint64_t{0}; })) return SoloServicios();
    const uint8_t* num = numero_.data();
    // Gaps and spread are at most 49 in a sound row; the shifts and indexes are taken mod 64 so
    // that a damaged row cannot reach out of range.
    if (c_.DistanciasOrdenadas != 1) {
        return Recorrer([=](const uint8_t* f) {
            const int x0 = num[f[0]], x1 = num[f[1]], x2 = num[f[2]], x3 = num[f[3]], x4 = num[f[4]];
            const uint64_t ok = (rango[0] >> ((x1 - x0) & 63)) & (rango[1] >> ((x2 - x1) & 63)) &
                                (rango[2] >> ((x3 - x2) & 63)) & (rango[3] >> ((x4 - x3) & 63)) &
                                (rango[4] >> ((x4 - x0) & 63));
            return (ok & 1u) == 0;
        });
    }
    // Sorted gaps s1 <= s2 <= s3 <= s4 without sorting: s(k) >= minimum exactly when at most k-1
    // gaps are below the minimum, and s(k) <= maximum exactly when at least k gaps are at most
    // the maximum. Each gap adds its answers to those eight questions as 4-bit counters (below
    // minimum k in bits 4(k-1), at most maximum k in bits 16 + 4(k-1)); adding 8 - k to each
    // counter then puts the verdict in the counter's top bit. An inactive range counts no gap as
    // below its minimum and all four as within its maximum.
    std::array<uint32_t, 64> codigo{};
    for (int g = 0; g < 64; ++g)
        for (int k = 0; k < 4; ++k) {
            const bool activo = limites[k][0] != 0 || limites[k][1] != 0;
            if (activo && g < limites[k][0]) codigo[g] |= 1u << (4 * k);
            if (!activo || g <= limites[k][1]) codigo[g] |= 1u << (16 + 4 * k);
        }
    uint32_t sesgo = 0;
    for (int k = 0; k < 4; ++k)
        sesgo += static_cast<uint32_t>(7 - k) << (4 * k) | static_cast<uint32_t>(7 - k) << (16 + 4 * k);
    const uint64_t extension = rango[4];
    return Recorrer([=](const uint8_t* f) {
        const int x0 = num[f[0]], x1 = num[f[1]], x2 = num[f[2]], x3 = num[f[3]], x4 = num[f[4]];
        const uint32_t d = codigo[(x1 - x0) & 63] + codigo[(x2 - x1) & 63] + codigo[(x3 - x2) & 63] +
                           codigo[(x4 - x3) & 63] + sesgo;
        const bool ok = (d & 0x8888u) == 0 && (d & 0x88880000u) == 0x88880000u &&
                        ((extension >> ((x4 - x0) & 63)) & 1u) != 0;
        return !ok;
    });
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
    // A bet's final digits are counted in two keys of five 3-bit counts, digits 0..4 in bits
    // 0..14 and digits 5..9 in bits 16..30 of one sum. Each half has a table with the pairs of
    // its numbers that share a digit (bits 0..3), the sum of its digits (bits 4..9) and whether an
    // active digit of it has a count that is not allowed (bit 10); digits never mix across the
    // halves, so the two entries add up to the whole bet's values.
    const bool figuras = !c_.FigurasTerminaciones.Vacio();
    // The figure from the number of pairs of numbers that share a final digit: 5-0 has 10 such
    // pairs, 4-1 6, 3-2 4, 3-1-1 3, 2-2-1 2, 2-1-1-1 1 and 1-1-1-1-1 none.
    constexpr int kFiguraPorPares[11] = {7, 6, 5, 4, 3, 0, 2, 0, 0, 0, 1};
    std::vector<uint8_t> final(1u << 12, 0);  // by the added entries of the two halves
    bool alguna = false;
    for (unsigned e = 0; e < final.size(); ++e) {
        const unsigned pares = e & 15u;
        const unsigned suma = (e >> 4) & 63u;
        const bool digito = (e >> 10) != 0;
        bool falla = digito || suma < c_.SumaTerminacionesMinimo || suma > c_.SumaTerminacionesMaximo;
        if (figuras && pares <= 10 && kFiguraPorPares[pares] != 0)
            falla = falla || !c_.FigurasTerminaciones.Permite(kFiguraPorPares[pares]);
        final[e] = falla;
        if (pares <= 10 && kFiguraPorPares[pares] != 0 && suma <= 45) alguna = alguna || falla;
    }
    bool digitos = false;
    for (const ConjuntoAciertos& t : c_.TerminadosEn) digitos = digitos || !t.Vacio();
    if (!alguna && !digitos) return SoloServicios();
    std::vector<uint16_t> mitad[2];
    for (int m = 0; m < 2; ++m) {
        mitad[m].assign(1u << 15, 0);
        int r[5];
        for (r[0] = 0; r[0] <= 5; ++r[0])
            for (r[1] = 0; r[0] + r[1] <= 5; ++r[1])
                for (r[2] = 0; r[0] + r[1] + r[2] <= 5; ++r[2])
                    for (r[3] = 0; r[0] + r[1] + r[2] + r[3] <= 5; ++r[3])
                        for (r[4] = 0; r[0] + r[1] + r[2] + r[3] + r[4] <= 5; ++r[4]) {
                            unsigned clave = 0, pares = 0, suma = 0, digito = 0;
                            for (int k = 0; k < 5; ++k) {
                                const int d = 5 * m + k;
                                clave |= static_cast<unsigned>(r[k]) << (3 * k);
                                pares += static_cast<unsigned>(r[k] * (r[k] - 1) / 2);
                                suma += static_cast<unsigned>(d * r[k]);
                                if (!c_.TerminadosEn[d].Vacio() && !c_.TerminadosEn[d].Permite(r[k]))
                                    digito = 1;
                            }
                            mitad[m][clave] = static_cast<uint16_t>(pares | suma << 4 | digito << 10);
                        }
    }
    PorPosicion32 codigo{};
    for (int p = 1; p <= n_base_; ++p) {
        const int d = numero_[p] % 10;
        codigo[p] = d < 5 ? 1u << (3 * d) : 1u << (16 + 3 * (d - 5));
    }
    const uint32_t* cod = codigo.data();
    const uint16_t* bajos = mitad[0].data();
    const uint16_t* altos = mitad[1].data();
    const uint8_t* fin = final.data();
    return Recorrer([=](const uint8_t* f) {
        const uint32_t cuentas = cod[f[0]] + cod[f[1]] + cod[f[2]] + cod[f[3]] + cod[f[4]];
        return fin[bajos[cuentas & 0x7FFFu] + altos[cuentas >> 16]] != 0;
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
    // Whole words in pairs, so that the word loop runs on full vector registers.
    int palabras = static_cast<int>((campos.size() + kGruposPorPalabra - 1) / kGruposPorPalabra);
    palabras += palabras % 2;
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
    auto con_palabras = [&](auto cuantas) {
        constexpr int kPalabras = decltype(cuantas)::value;
        return Recorrer([=](const uint8_t* f) {
            const uint64_t* m0 = mb + f[0] * kPalabras;
            const uint64_t* m1 = mb + f[1] * kPalabras;
            const uint64_t* m2 = mb + f[2] * kPalabras;
            const uint64_t* m3 = mb + f[3] * kPalabras;
            const uint64_t* m4 = mb + f[4] * kPalabras;
            uint64_t malas = 0;
            for (int w = 0; w < kPalabras; ++w) {
                uint64_t s = ini[w];
                s += s & m0[w];
                s += s & m1[w];
                s += s & m2[w];
                s += s & m3[w];
                s += s & m4[w];
                malas |= s & proh[w];
            }
            return malas != 0;
        });
    };
    switch (palabras) {
        case 2:
            return con_palabras(std::integral_constant<int, 2>{});
        case 4:
            return con_palabras(std::integral_constant<int, 4>{});
        case 6:
            return con_palabras(std::integral_constant<int, 6>{});
        case 8:
            return con_palabras(std::integral_constant<int, 8>{});
        case 10:
            return con_palabras(std::integral_constant<int, 10>{});
        default:
            return con_palabras(std::integral_constant<int, 12>{});
    }
}

namespace {

// Every hit vector (3-bit count per slot, slot s at bit 3s) that five distinct base numbers can
// produce: the numbers fall into the regions of the slots' Venn diagram (a region per set of
// slots, holding the base numbers that belong to exactly those slots), so the vectors are those
// of the ways to draw five numbers from the regions.
std::array<uint64_t, 64> VectoresAlcanzables(const std::array<uint64_t, 4>& slots, uint64_t base) {
    int capacidad[16] = {};
    for (int x = 0; x < 50; ++x) {
        if (!((base >> x) & 1u)) continue;
        unsigned region = 0;
        for (int s = 0; s < 4; ++s) region |= static_cast<unsigned>((slots[s] >> x) & 1u) << s;
        ++capacidad[region];
    }
    std::array<uint64_t, 64> alcanzable{};
    auto repartir = [&](auto& self, int region, int quedan, unsigned clave) -> void {
        if (quedan == 0) {
            alcanzable[clave >> 6] |= uint64_t{1} << (clave & 63);
            return;
        }
        if (region == 16) return;
        unsigned suma = 0;  // one number of this region adds 1 to each of its slots
        for (int s = 0; s < 4; ++s)
            if ((region >> s) & 1) suma += 1u << (3 * s);
        for (int k = 0; k <= std::min(quedan, capacidad[region]); ++k)
            self(self, region + 1, quedan - k, clave + k * suma);
    };
    repartir(repartir, 0, 5, 0);
    return alcanzable;
}

}  // namespace

int32_t PasadasFiltros::GruposRelacionados() {
    // Each applied related group gets 12 bits of a word: the hits of its slots as four 3-bit
    // counts, summed over the bet's numbers; a 4096-bit table per group says which hit vectors
    // let its conditions take distinct slots. Groups that no bet of the base can fail are left
    // out; the last word is filled up with groups that let everything pass.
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
        int h[4] = {0, 0, 0, 0};
        for (h[0] = 0; h[0] <= 5; ++h[0])
            for (h[1] = 0; h[1] <= (c > 1 ? 5 : 0); ++h[1])
                for (h[2] = 0; h[2] <= (c > 2 ? 5 : 0); ++h[2])
                    for (h[3] = 0; h[3] <= (c > 3 ? 5 : 0); ++h[3])
                        if (m >= 1 && m <= 4 && Asignable(bloques, m, h, c)) {
                            const unsigned clave = h[0] | h[1] << 3 | h[2] << 6 | h[3] << 9;
                            tabla[clave >> 6] |= uint64_t{1} << (clave & 63);
                        }
        const std::array<uint64_t, 64> alcanzable = VectoresAlcanzables(slots, base_);
        bool rechaza = false;
        for (int k = 0; k < 64; ++k) rechaza = rechaza || (alcanzable[k] & ~tabla[k]) != 0;
        if (rechaza) {
            pasa.push_back(tabla);
            subgrupos.push_back(slots);
        }
    }
    if (aplicados == 0) return 0;
    if (pasa.empty()) return SoloServicios();
    const int palabras =
        static_cast<int>((pasa.size() + kRelacionadosPorPalabra - 1) / kRelacionadosPorPalabra);
    std::array<uint64_t, 64> todo{};
    todo.fill(~uint64_t{0});
    pasa.resize(static_cast<std::size_t>(palabras * kRelacionadosPorPalabra), todo);
    subgrupos.resize(pasa.size(), std::array<uint64_t, 4>{});
    std::vector<uint64_t> codigo(static_cast<std::size_t>(256 * palabras), 0);  // [posicion][palabra]
    for (std::size_t g = 0; g < pasa.size(); ++g) {
        const std::size_t w = g / kRelacionadosPorPalabra;
        const int inicio = static_cast<int>(12 * (g % kRelacionadosPorPalabra));
        for (int s = 0; s < 4; ++s)
            for (int p = 1; p <= n_base_; ++p)
                if (numero_[p] != 0 && ((subgrupos[g][s] >> (numero_[p] - 1)) & 1u))
                    codigo[static_cast<std::size_t>(p) * palabras + w] += uint64_t{1} << (inicio + 3 * s);
    }
    const uint64_t* cod = codigo.data();
    const std::array<uint64_t, 64>* tablas = pasa.data();
    return Recorrer([&](const uint8_t* f) {
        const uint64_t* c0 = cod + f[0] * palabras;
        const uint64_t* c1 = cod + f[1] * palabras;
        const uint64_t* c2 = cod + f[2] * palabras;
        const uint64_t* c3 = cod + f[3] * palabras;
        const uint64_t* c4 = cod + f[4] * palabras;
        for (int w = 0; w < palabras; ++w) {
            const uint64_t suma = c0[w] + c1[w] + c2[w] + c3[w] + c4[w];
            const std::array<uint64_t, 64>* t = tablas + w * kRelacionadosPorPalabra;
            uint64_t pasan = 1;
            for (int i = 0; i < kRelacionadosPorPalabra; ++i) {
                const unsigned clave = static_cast<unsigned>(suma >> (12 * i)) & 0xFFFu;
                pasan &= t[i][clave >> 6] >> (clave & 63);
            }
            if (!(pasan & 1u)) return true;
        }
        return false;
    });
}

}  // namespace orbimalla
