#include "history/almacen_historico.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orbimalla {

namespace {

// A draw and its date in one word: the date as a day count of 19 bits (years 1900..2999), then six
// bits per number and per star, so that a larger star pool still fits.
uint64_t Clave(const Sorteo& s) {
    const int f = s.fecha;
    uint64_t k =
        f == 0 ? 0 : static_cast<uint64_t>((f / 10000 - 1899) * 372 + (f / 100 % 100 - 1) * 31 + f % 100);
    for (uint8_t n : s.Numeros) k = (k << 6) | n;
    for (uint8_t e : s.Estrellas) k = (k << 6) | e;
    return k;
}
static_assert(kNumeros < 64 && kEstrellasMaximo < 64, "a draw key packs each value in six bits");

uint64_t Combinacion(const Sorteo& s) {
    Sorteo sin_fecha = s;
    sin_fecha.fecha = 0;
    return Clave(sin_fecha);
}

}  // namespace

void OrdenarHistorico(std::vector<Sorteo>& sorteos) {
    std::stable_sort(sorteos.begin(), sorteos.end(), [](const Sorteo& a, const Sorteo& b) {
        if (a.fecha == 0 || b.fecha == 0) return a.fecha != 0 && b.fecha == 0;
        return a.fecha < b.fecha;
    });
}

ResultadoFusion FusionarSorteos(std::vector<Sorteo>& historico, const std::vector<Sorteo>& nuevos) {
    ResultadoFusion r;
    std::unordered_set<uint64_t> claves;
    std::unordered_map<FechaSorteo, uint64_t> por_fecha;  // one combination of each date held
    claves.reserve(historico.size() + nuevos.size());
    for (const Sorteo& s : historico) {
        claves.insert(Clave(s));
        if (s.fecha != 0) por_fecha.emplace(s.fecha, Combinacion(s));
    }
    for (const Sorteo& s : nuevos) {
        if (!claves.insert(Clave(s)).second) {
            ++r.yaPresentes;
            continue;
        }
        if (s.fecha != 0) {
            const auto [it, nueva] = por_fecha.emplace(s.fecha, Combinacion(s));
            if (!nueva && it->second != Combinacion(s)) ++r.fechasEnConflicto;
        }
        historico.push_back(s);
        ++r.anadidos;
    }
    if (r.anadidos > 0) OrdenarHistorico(historico);
    return r;
}

ResumenHistorico Resumir(const std::vector<Sorteo>& sorteos) {
    ResumenHistorico r;
    r.sorteos = static_cast<int32_t>(sorteos.size());
    for (const Sorteo& s : sorteos) {
        if (s.fecha == 0) {
            ++r.sinFecha;
            continue;
        }
        if (r.primera == 0 || s.fecha < r.primera) r.primera = s.fecha;
        if (s.fecha > r.ultima) r.ultima = s.fecha;
    }
    return r;
}

std::string TextoResumen(const ResumenHistorico& r, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    std::string s = std::to_string(r.sorteos) +
                    (es ? (r.sorteos == 1 ? " sorteo" : " sorteos") : (r.sorteos == 1 ? " draw" : " draws"));
    if (r.primera != 0)
        s += (es ? ", del " : ", from ") + TextoFecha(r.primera) + (es ? " al " : " to ") +
             TextoFecha(r.ultima);
    if (r.sinFecha > 0 && r.sinFecha < r.sorteos)
        s += " (" + std::to_string(r.sinFecha) + (es ? " sin fecha)" : " without a date)");
    else if (r.sinFecha > 0)
        s += es ? ", sin fechas" : ", without dates";
    return s;
}

std::string TextoAlmacen(const std::vector<Sorteo>& sorteos) {
    std::string t = "fecha;n1;n2;n3;n4;n5;e1;e2\n";
    t.reserve(t.size() + sorteos.size() * 32);
    for (const Sorteo& s : sorteos) {
        t += TextoFechaIso(s.fecha);
        for (uint8_t n : s.Numeros) {
            t += ';';
            t += std::to_string(n);
        }
        for (uint8_t e : s.Estrellas) {
            t += ';';
            t += std::to_string(e);
        }
        t += '\n';
    }
    return t;
}

LecturaHistorico CargarAlmacen(const std::filesystem::path& almacen) {
    std::error_code ec;
    if (!std::filesystem::exists(almacen, ec) && !ec) return LecturaHistorico{};
    // The store holds only draws an import accepted, under whichever rules were in force then: a
    // star 12 taken under the 12 rule must not turn into a bad line after a switch back to 11.
    // Nor is it checked against the game's eras: it keeps what the player accepted.
    OpcionesLectura o;
    o.estrellas = kEstrellasMaximo;
    o.eraDelJuego = false;
    LecturaHistorico l = LeerHistorico(almacen, o);
    if (l.ok) OrdenarHistorico(l.sorteos);
    return l;
}

ResultadoGuardado FusionarYGuardar(std::vector<Sorteo>& historico, const std::vector<Sorteo>& nuevos,
                                   const std::filesystem::path& almacen, int16_t idioma) {
    ResultadoGuardado r;
    std::vector<Sorteo> copia = historico;
    r.fusion = FusionarSorteos(copia, nuevos);
    if (r.fusion.anadidos == 0) return r;
    std::error_code ec;
    if (almacen.has_parent_path()) std::filesystem::create_directories(almacen.parent_path(), ec);
    if (ec) {
        r.escritura = {false, DescripcionErrorSistema(ec, idioma)};
        return r;
    }
    r.escritura = EscribirFicheroSeguro(almacen, TextoAlmacen(copia), idioma);
    if (r.escritura.ok) historico = std::move(copia);
    return r;
}

}  // namespace orbimalla
