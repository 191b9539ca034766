#include "history/almacen_historico.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace orbimalla {

namespace {

// A draw and its date in one word: the date as a day count of 19 bits (years 1900..2999), then six
// bits per number and per star, so that a larger star pool still fits.
uint64_t Clave(const Sorteo& s) {
    const int f = s.Fecha;
    uint64_t k =
        f == 0 ? 0 : static_cast<uint64_t>((f / 10000 - 1899) * 372 + (f / 100 % 100 - 1) * 31 + f % 100);
    for (uint8_t n : s.Numeros) k = (k << 6) | n;
    for (uint8_t e : s.Estrellas) k = (k << 6) | e;
    return k;
}
static_assert(kNumeros < 64 && kEstrellasMaximo < 64, "a draw key packs each value in six bits");

uint64_t Combinacion(const Sorteo& s) {
    Sorteo sin_fecha = s;
    sin_fecha.Fecha = 0;
    return Clave(sin_fecha);
}

}  // namespace

void OrdenarHistorico(std::vector<Sorteo>& sorteos) {
    std::stable_sort(sorteos.begin(), sorteos.end(), [](const Sorteo& a, const Sorteo& b) {
        if (a.Fecha == 0 || b.Fecha == 0) return a.Fecha != 0 && b.Fecha == 0;
        return a.Fecha < b.Fecha;
    });
}

ResultadoFusion FusionarSorteos(std::vector<Sorteo>& historico, const std::vector<Sorteo>& nuevos) {
    ResultadoFusion r;
    std::unordered_set<uint64_t> claves;
    std::unordered_map<FechaSorteo, uint64_t> por_fecha;  // one combination of each date held
    claves.reserve(historico.size() + nuevos.size());
    for (const Sorteo& s : historico) {
        claves.insert(Clave(s));
        if (s.Fecha != 0) por_fecha.emplace(s.Fecha, Combinacion(s));
    }
    for (const Sorteo& s : nuevos) {
        if (!claves.insert(Clave(s)).second) {
            ++r.YaPresentes;
            continue;
        }
        if (s.Fecha != 0) {
            const auto [it, nueva] = por_fecha.emplace(s.Fecha, Combinacion(s));
            if (!nueva && it->second != Combinacion(s)) ++r.FechasEnConflicto;
        }
        historico.push_back(s);
        ++r.Anadidos;
    }
    if (r.Anadidos > 0) OrdenarHistorico(historico);
    return r;
}

ResumenHistorico Resumir(const std::vector<Sorteo>& sorteos) {
    ResumenHistorico r;
    r.Sorteos = static_cast<int32_t>(sorteos.size());
    for (const Sorteo& s : sorteos) {
        if (s.Fecha == 0) {
            ++r.SinFecha;
            continue;
        }
        if (r.Primera == 0 || s.Fecha < r.Primera) r.Primera = s.Fecha;
        if (s.Fecha > r.Ultima) r.Ultima = s.Fecha;
    }
    return r;
}

std::string TextoResumen(const ResumenHistorico& r, int16_t idioma) {
    const bool es = EsEspanol(idioma);
    std::string s = std::to_string(r.Sorteos) +
                    (es ? (r.Sorteos == 1 ? " sorteo" : " sorteos") : (r.Sorteos == 1 ? " draw" : " draws"));
    if (r.Primera != 0)
        s += (es ? ", del " : ", from ") + TextoFecha(r.Primera) + (es ? " al " : " to ") +
             TextoFecha(r.Ultima);
    if (r.SinFecha > 0 && r.SinFecha < r.Sorteos)
        s += " (" + std::to_string(r.SinFecha) + (es ? " sin fecha)" : " without a date)");
    else if (r.SinFecha > 0)
        s += es ? ", sin fechas" : ", without dates";
    return s;
}

std::string TextoAlmacen(const std::vector<Sorteo>& sorteos) {
    std::string t = "fecha;n1;n2;n3;n4;n5;e1;e2\n";
    t.reserve(t.size() + sorteos.size() * 32);
    for (const Sorteo& s : sorteos) {
        t += TextoFechaIso(s.Fecha);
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
    if (l.Ok) OrdenarHistorico(l.Sorteos);
    return l;
}

ResultadoGuardado FusionarYGuardar(std::vector<Sorteo>& historico, const std::vector<Sorteo>& nuevos,
                                   const std::filesystem::path& almacen, int16_t idioma) {
    ResultadoGuardado r;
    std::vector<Sorteo> copia = historico;
    r.Fusion = FusionarSorteos(copia, nuevos);
    if (r.Fusion.Anadidos == 0) return r;
    std::error_code ec;
    if (almacen.has_parent_path()) std::filesystem::create_directories(almacen.parent_path(), ec);
    if (ec) {
        r.Escritura = {false, DescripcionErrorSistema(ec, idioma)};
        return r;
    }
    r.Escritura = EscribirFicheroSeguro(almacen, TextoAlmacen(copia), idioma);
    if (r.Escritura.ok) historico = std::move(copia);
    return r;
}

}  // namespace orbimalla
