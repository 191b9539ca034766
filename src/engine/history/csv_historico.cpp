#include "history/csv_historico.h"

namespace orbimalla {

void PartirCsv(std::string_view linea, char separador, std::vector<std::string>& campos) {
    std::size_t n = 0;
    auto siguiente = [&]() -> std::string& {
        if (n == campos.size()) campos.emplace_back();
        std::string& c = campos[n++];
        c.clear();
        return c;
    };
    std::size_t i = 0;
    for (;;) {
        std::string& campo = siguiente();
        // Blanks before an opening quote are the spreadsheet's padding.
        std::size_t j = i;
        while (j < linea.size() && linea[j] == ' ') ++j;
        if (j < linea.size() && linea[j] == '"') {
            i = j + 1;
            while (i < linea.size()) {
                if (linea[i] == '"') {
                    if (i + 1 < linea.size() && linea[i + 1] == '"') {
                        campo += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                campo += linea[i++];
            }
            // Anything after the closing quote up to the separator belongs to the field.
            while (i < linea.size() && linea[i] != separador) campo += linea[i++];
        } else {
            const std::size_t fin = linea.find(separador, i);
            const std::size_t hasta = fin == std::string_view::npos ? linea.size() : fin;
            campo.assign(linea.data() + i, hasta - i);
            i = hasta;
        }
        if (i >= linea.size()) break;
        ++i;  // the separator
    }
    campos.resize(n);
}

char SeparadorDeCabecera(std::string_view linea) {
    constexpr char kSeparadores[] = {';', '\t', ',', '|'};
    int cuenta[4] = {};
    bool entre_comillas = false;
    for (char c : linea) {
        if (c == '"') entre_comillas = !entre_comillas;
        if (entre_comillas) continue;
        for (int k = 0; k < 4; ++k)
            if (c == kSeparadores[k]) ++cuenta[k];
    }
    int mejor = -1;
    for (int k = 0; k < 4; ++k)
        if (cuenta[k] > 0 && (mejor < 0 || cuenta[k] > cuenta[mejor])) mejor = k;
    return mejor < 0 ? 0 : kSeparadores[mejor];
}

std::string_view Recortar(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace orbimalla
