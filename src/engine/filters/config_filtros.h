#pragma once
#include <array>
#include <cstdint>

namespace orbimalla {

inline constexpr int kNumFiltros = 10;
inline constexpr int kNumGrupos = 120;
inline constexpr int kNumGruposRelacionados = 40;
inline constexpr int kSubgruposPorGrupo = 4;
inline constexpr int kNumIntervalos = 6;
inline constexpr int kNumBolas = 5;

// Filter numbers: the same index in the check boxes, captions, counts, pipeline steps and XML.
enum Filtro : int {
    kAltosBajos = 0,
    kDecenas = 1,
    kDistancias = 2,
    kGrupos = 3,
    kParesImpares = 4,
    kSeguidos = 5,
    kSumas = 6,
    kTerminaciones = 7,
    kGruposRelacionados = 8,
    kPosiciones = 9,
};

struct DescripcionFiltro {
    const char* nombre;   // XML attribute `nombre`
    const char* espanol;  // caption
    const char* ingles;
};
inline constexpr std::array<DescripcionFiltro, kNumFiltros> kFiltros{{
    {"ALTOSBAJOS", "Bajos y Altos", "Low and High numbers"},
    {"DECENAS", "Decenas", "Tens"},
    {"DISTANCIAS", "Distancias", "Distances"},
    {"GRUPOS", "Grupos de números", "Groups of numbers"},
    {"PARESIMPARES", "Pares e Impares", "Odd and Even numbers"},
    {"SEGUIDOS", "Seguidos", "Followed numbers"},
    {"SUMAS", "Sumas", "Sums"},
    {"TERMINACIONES", "Terminaciones", "Completions"},
    {"GRUPOSRELACIONADOS", "Grupos Relacionados", "Related Groups"},
    {"POSICIONES", "Posiciones", "Positions"},
}};

// Allowed counts 0..5 of the bet's numbers that have some property; empty = no restriction.
struct ConjuntoAciertos {
    std::array<uint8_t, 6> v{};
    bool Permite(int cuenta) const { return v[static_cast<std::size_t>(cuenta)] != 0; }
    void Poner(int cuenta, bool permitido) { v[static_cast<std::size_t>(cuenta)] = permitido ? 1 : 0; }
    bool Vacio() const {
        for (auto b : v)
            if (b) return false;
        return true;
    }
    bool operator==(const ConjuntoAciertos&) const = default;
};

// Allowed figures 1..7 ("5-0", "4-1", "3-2", "3-1-1", "2-2-1", "2-1-1-1", "1-1-1-1-1");
// v[0] is figure 1. Empty = figures not checked.
struct ConjuntoFiguras {
    std::array<uint8_t, 7> v{};
    bool Permite(int figura) const { return v[static_cast<std::size_t>(figura - 1)] != 0; }
    void Poner(int figura, bool permitida) { v[static_cast<std::size_t>(figura - 1)] = permitida ? 1 : 0; }
    bool Vacio() const {
        for (auto b : v)
            if (b) return false;
        return true;
    }
    bool operator==(const ConjuntoFiguras&) const = default;
};
inline constexpr std::array<const char*, 7> kEtiquetasFiguras{"5-0",   "4-1",     "3-2",      "3-1-1",
                                                              "2-2-1", "2-1-1-1", "1-1-1-1-1"};

// A set of numbers 1..50; v[0] is number 1.
struct ConjuntoNumeros {
    std::array<uint8_t, 50> v{};
    bool Contiene(int numero) const { return v[static_cast<std::size_t>(numero - 1)] != 0; }
    void Poner(int numero, bool miembro) { v[static_cast<std::size_t>(numero - 1)] = miembro ? 1 : 0; }
    bool Vacio() const {
        for (auto b : v)
            if (b) return false;
        return true;
    }
    bool operator==(const ConjuntoNumeros&) const = default;
};

struct Grupo {
    ConjuntoNumeros Numeros;
    ConjuntoAciertos Aciertos;
    bool operator==(const Grupo&) const = default;
};

// Four subgroups and four conditions (blocks); a condition is not tied to a subgroup.
struct GrupoRelacionado {
    std::array<ConjuntoNumeros, kSubgruposPorGrupo> Subgrupos{};
    std::array<ConjuntoAciertos, kSubgruposPorGrupo> Condiciones{};
    bool operator==(const GrupoRelacionado&) const = default;
};

// A sum interval; both values 0 = not used.
struct Intervalo {
    int16_t SumaMinima = 0;
    int16_t SumaMaxima = 0;
    bool operator==(const Intervalo&) const = default;
};

// The settings of the ten filters. Arrays are stored from index 0: Grupos[0] is group 1,
// Intervalos[0] interval 1, Bola[0] position 1, TerminadosEn[d] final digit d.
// The on/off flags are not here: they are the main window's check boxes (FiltrosActivados).
struct ConfigFiltros {
    // 0 ALTOSBAJOS
    ConjuntoAciertos Bajos, Altos;
    // 1 DECENAS
    ConjuntoAciertos Decena0109, Decena1019, Decena2029, Decena3039, Decena4050;
    ConjuntoFiguras FigurasDecenas;
    // 2 DISTANCIAS
    int16_t Distancia12Minima = 0, Distancia12Maxima = 0;
    int16_t Distancia23Minima = 0, Distancia23Maxima = 0;
    int16_t Distancia34Minima = 0, Distancia34Maxima = 0;
    int16_t Distancia45Minima = 0, Distancia45Maxima = 0;
    int16_t Distancia15Minima = 0, Distancia15Maxima = 0;
    int16_t DistanciasOrdenadas = 0;
    // 3 GRUPOS
    std::array<Grupo, kNumGrupos> Grupos{};
    // 4 PARESIMPARES
    ConjuntoAciertos ParesActivos;
    // 5 SEGUIDOS
    ConjuntoAciertos NumerosSeguidos;
    ConjuntoFiguras FigurasSeguidos;
    // 6 SUMAS
    std::array<Intervalo, kNumIntervalos> Intervalos{};
    // 7 TERMINACIONES
    std::array<ConjuntoAciertos, 10> TerminadosEn{};
    uint8_t SumaTerminacionesMinimo = 0;
    uint8_t SumaTerminacionesMaximo = 45;
    ConjuntoFiguras FigurasTerminaciones;
    // 8 GRUPOSRELACIONADOS
    std::array<GrupoRelacionado, kNumGruposRelacionados> GruposRelacionados{};
    // 9 POSICIONES
    std::array<ConjuntoNumeros, kNumBolas> Bola{};

    // Dialog state reset together with the settings.
    int16_t PaginaGrupos = 1;
    int16_t GrupoRelacionadoActual = 1;

    bool operator==(const ConfigFiltros&) const = default;
};

// The ten check boxes `chkFiltros`: filter i is on when entry i is true.
using FiltrosActivados = std::array<bool, kNumFiltros>;

// Every field to its reset value; PaginaGrupos and GrupoRelacionadoActual to 1.
// The check boxes are not touched.
inline void InicializarFiltros(ConfigFiltros& c) {
    c = ConfigFiltros{};
}

}  // namespace orbimalla
