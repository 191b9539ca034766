#include "checker/escrutinio.h"

#include <algorithm>

#include "core/constantes.h"
#include "messages/catalogo_mensajes.h"

namespace orbimalla {

const std::array<CategoriaPremio, kCategoriasPremio> kCategorias{{
    {5, 2, "De 5 + 2 :  "},
    {5, 1, "De 5 + 1 :  "},
    {5, 0, "De 5 + 0 :  "},
    {4, 2, "De 4 + 2 :  "},
    {4, 1, "De 4 + 1 :  "},
    {4, 0, "De 4 + 0 :  "},
    {3, 2, "De 3 + 2 :  "},
    {2, 2, "De 2 + 2 :  "},
    {3, 1, "De 3 + 1 :  "},
    {3, 0, "De 3 + 0 :  "},
    {1, 2, "De 1 + 2 :  "},
    {2, 1, "De 2 + 1 :  "},
    {2, 0, "De 2 + 0 :  "},
    {1, 1, "De 1 + 1 :  "},
    {1, 0, "De 1 + 0 :  "},
    {0, 2, "De 0 + 2 :  "},
    {0, 1, "De 0 + 1 :  "},
    {0, 0, "De 0 + 0 :  "},
}};

namespace {

constexpr int32_t kPasoEventos = 8000;

struct IndicePorAciertos {
    std::array<std::array<uint8_t, 3>, 6> i{};
    IndicePorAciertos() {
        for (int c = 0; c < kCategoriasPremio; ++c)
            i[static_cast<std::size_t>(kCategorias[static_cast<std::size_t>(c)].Numeros)]
             [static_cast<std::size_t>(kCategorias[static_cast<std::size_t>(c)].Estrellas)] =
                 static_cast<uint8_t>(c);
    }
};
const IndicePorAciertos& ElIndice() {
    static const IndicePorAciertos i;
    return i;
}

}  // namespace

int IndiceCategoria(int aciertos_numeros, int aciertos_estrellas) {
    return ElIndice().i[static_cast<std::size_t>(std::clamp(aciertos_numeros, 0, 5))]
                       [static_cast<std::size_t>(std::clamp(aciertos_estrellas, 0, 2))];
}

CombinacionGanadoraT LeerCombinacionGanadora(const CombinacionBase& seleccion) {
    CombinacionGanadoraT c{};
    std::size_t p = 0;
    for (int n = 1; n <= kNumeros && p < 5; ++n)
        if (seleccion.Numero(n)) c[p++] = static_cast<uint8_t>(n);
    p = 5;
    for (int e = 1; e <= kEstrellasMaximo && p < 7; ++e)
        if (seleccion.Estrella(e)) c[p++] = static_cast<uint8_t>(e);
    return c;
}

CombinacionBase SeleccionDeCombinacion(const CombinacionGanadoraT& combinacion, int estrellas) {
    CombinacionBase s;
    for (std::size_t p = 0; p < 5; ++p)
        if (combinacion[p] >= 1 && combinacion[p] <= kNumeros) s.MarcarNumero(combinacion[p], true);
    for (std::size_t p = 5; p < 7; ++p)
        if (combinacion[p] >= 1 && combinacion[p] <= std::min(estrellas, kEstrellasMaximo))
            s.MarcarEstrella(combinacion[p], true);
    return s;
}

namespace {

template <std::size_t K>
std::array<uint8_t, K> Sorteo(Aleatorio& aleatorio, int N) {
    std::array<uint8_t, kNumeros + 1> lista{};
    for (int i = 1; i <= N; ++i) lista[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
    for (std::size_t a = 1; a <= K; ++a) {
        const auto b = static_cast<std::size_t>(std::min(N, 1 + static_cast<int>(aleatorio.Siguiente() * N)));
        std::swap(lista[a], lista[b]);
    }
    std::array<uint8_t, K> r{};
    std::copy(lista.begin() + 1, lista.begin() + 1 + K, r.begin());
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace

std::array<uint8_t, 5> SorteoNumeros(Aleatorio& aleatorio) {
    return Sorteo<5>(aleatorio, kNumeros);
}
std::array<uint8_t, 2> SorteoEstrellas(Aleatorio& aleatorio, int estrellas) {
    return Sorteo<2>(aleatorio, std::clamp(estrellas, 2, kEstrellasMaximo));
}

bool CombinacionUsable(const CombinacionGanadoraT& combinacion, int estrellas) {
    // Judged on what the grid would show, so repeated or out-of-range places do not pass.
    const CombinacionBase s = SeleccionDeCombinacion(combinacion, estrellas);
    const int numeros = s.ContarNumeros();
    const int marcadas = s.ContarEstrellas();
    const bool todo_cero =
        std::all_of(combinacion.begin(), combinacion.end(), [](uint8_t v) { return v == 0; });
    return (numeros == 5 && marcadas == 2) || todo_cero;
}

ResultadoEscrutinio Escrutar(const TablaApuestas& tabla, int32_t apuestas,
                             const CombinacionGanadoraT& ganadora, Progreso& progreso) {
    ResultadoEscrutinio r;
    apuestas = std::clamp(apuestas, 0, tabla.Filas());
    r.apuestas = apuestas;
    // One flag per possible cell value: a bet's hits are a sum of look-ups, counting each of its
    // numbers (and stars) that equals a winning one. 0 is never a winning value.
    std::array<uint8_t, 256> es_numero{}, es_estrella{};
    for (std::size_t p = 0; p < 5; ++p)
        if (ganadora[p] != 0) es_numero[ganadora[p]] = 1;
    for (std::size_t p = 5; p < 7; ++p)
        if (ganadora[p] != 0) es_estrella[ganadora[p]] = 1;
    const auto& indice = ElIndice().i;
    std::array<int32_t, 18> cuenta{};
    const int columnas = tabla.Columnas();
    const int c_numeros = std::min(columnas, 5);
    const int c_estrellas = std::clamp(columnas - 5, 0, 2);
    const uint8_t* d = tabla.Datos();
    for (int32_t b = 1; b <= apuestas; ++b, d += columnas) {
        int n = 0, e = 0;
        if (columnas >= 7) {
            n = es_numero[d[0]] + es_numero[d[1]] + es_numero[d[2]] + es_numero[d[3]] + es_numero[d[4]];
            e = es_estrella[d[5]] + es_estrella[d[6]];
        } else {  // a table without (some of) the star columns
            for (int c = 0; c < c_numeros; ++c) n += es_numero[d[c]];
            for (int c = 0; c < c_estrellas; ++c) e += es_estrella[d[5 + c]];
        }
        ++cuenta[indice[static_cast<std::size_t>(n)][static_cast<std::size_t>(e)]];
        if (b % kPasoEventos == 0)
            progreso.Avance(static_cast<int>(static_cast<int64_t>(b) * 100 / apuestas));
    }
    r.contadores = cuenta;
    return r;
}

int32_t BoletosDeApuestas(int32_t apuestas) {
    return apuestas <= 0 ? 0 : (apuestas - 1) / 5 + 1;
}

std::string TextoPremios(const ResultadoEscrutinio& r, int16_t idioma, const Separadores& s,
                         int64_t precioCentimos) {
    const bool es = EsEspanol(idioma);
    std::string t;
    t += (es ? "Boletos : " : "Tickets/5 : ") + std::to_string(BoletosDeApuestas(r.apuestas)) + "\r\n";
    t += (es ? "Apuestas : " : "Tickets : ") + std::to_string(r.apuestas) + "\r\n";
    t += (es ? "Importe : " : "Prize : ") +
         FormatoDosDecimales(static_cast<double>(r.apuestas * precioCentimos) / 100.0, s) + "\r\n";
    for (int c = 0; c < kCategoriasPremio; ++c) {
        const int32_t v = r.contadores[static_cast<std::size_t>(c)];
        t += kCategorias[static_cast<std::size_t>(c)].texto;
        t += v > 0 ? std::to_string(v) : "-";
        if (c + 1 < kCategoriasPremio) t += "\r\n";
        if (c + 1 == kCategoriasSobreSeparador) t += "----------------\r\n";
    }
    return t;
}

std::string TextoCombinacionNoUsable(int16_t idioma) {
    return TextoMensaje(62, idioma);
}

}  // namespace orbimalla
