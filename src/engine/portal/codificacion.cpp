#include "portal/codificacion.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "core/constantes.h"

namespace orbimalla {

const std::array<std::string_view, kNumeroAlfabetos> AlfabetosCodificacion{
    "av9G~I(D5JnL}W)qXbwizBKApEVfx4s.u_em!6oR0/SCg*2TZt]Nj^,-|:@c8UFyd{P[lHhY71$rk;3OQM",
    "1F-wBu^c3v*,{z(tL}bH0!]lxODIi.rp9$;adXP8|Q5qeW[Yy/j4:K)R6_hC@UJTEVmon2Ss7AfGZgMk~N",
    "in4AxSQ/*3MVG9N:!$av7|qegIX8Wtu)1fB@-{o,.5k[p6l2Rc0HZU}w(_CdLJbysOhDm^jEPr~KTF;Y]z",
    "jrT]enEOcPW2S4op~UFZAgv,Cy{5(1XaI9R|}k7V*ulDbd;Qi0wsH/!38_6zmfL^NhB@Mq.Yt[)-J:K$xG",
    "g_@YUA.1Q(IJ7p;8dD06,T/:[Lwacoxmzl]}29FVvW{XBP-HZs$jOhEinb3uf5R*SG4~M^Ctrqeky|KN)!",
    "}^pKGcdI0g4Y!v@[w.hVoJ);*TxFtU6bl2/51R_si:zPXW7L](ZDEk|ONmQuea{8j9Hrf-CAS3M,qB$ny~",
    "mqgYl[TS/w1$D:t5vOCrWR7{~L4_caPJdZGHhKf6k(NV0jo3Q-*2BM}!@EAu.9sUFixe,)Xn;pI|zy8]b^",
    "@L~-.1V,{R*pF9:)P;STUyuhrg3j_ZziMtBfWYbHGakND4c^$Ov67n2[|]xAE0wKso5J(mld/CqXI}Qe!8",
    "ID/-C1TS$ufgEV]nm;0*k7Zi5F3,{csb.~e^wv9oz:Pl4rUt@Y2jyM!(_RpJhHdO|GQ8Kqa)W6xNAXB}[L",
    "s:yAT~giVXbWBm!@zf/Hp1;aKSFwPQNLvhjY-D6q(d2t$^7o{|4GJr8un3}5_9IU,lZ[)O.e*cE]CxR0Mk",
};

namespace {

// Uniform integer in [desde, desde + cuantos).
int Entero(Aleatorio& a, int desde, int cuantos) {
    int v = desde + static_cast<int>(a.Siguiente() * cuantos);
    return v < desde + cuantos ? v : desde + cuantos - 1;
}

}  // namespace

Control GenerarControl(Aleatorio& aleatorio) {
    char delante[5], detras[4];
    for (char& c : delante) c = static_cast<char>('0' + Entero(aleatorio, 1, 9));
    for (char& c : detras) c = static_cast<char>('0' + Entero(aleatorio, 1, 9));
    Control r;
    r.indiceAlfabeto = Entero(aleatorio, 0, kNumeroAlfabetos);
    r.check.assign(delante, 5);
    r.check.push_back(static_cast<char>('0' + r.indiceAlfabeto));
    r.check.append(detras, 4);
    return r;
}

std::optional<std::string> CodificarApuestas(const TablaApuestas& apuestas, int indiceAlfabeto,
                                             int32_t cuantas, const ContadorCodificacion& contador,
                                             int estrellas) {
    assert(indiceAlfabeto >= 0 && indiceAlfabeto < kNumeroAlfabetos);
    if (cuantas > apuestas.Filas() || (cuantas > 0 && apuestas.Columnas() != 7)) return std::nullopt;
    const std::string_view alfabeto = AlfabetosCodificacion[static_cast<std::size_t>(indiceAlfabeto)];
    std::string r;
    if (cuantas <= 0) return r;
    r.reserve(static_cast<std::size_t>(cuantas) * (7 + kSeparadorApuestas.size()));
    for (int32_t i = 1; i <= cuantas; ++i) {
        if (i > 1) r.append(kSeparadorApuestas);
        const uint8_t* fila = apuestas.Fila(i);
        for (int c = 0; c < 7; ++c) {
            const int tope = c < 5 ? kNumeros : std::min(estrellas, kEstrellasMaximo);
            if (fila[c] < 1 || fila[c] > tope) return std::nullopt;
            r.push_back(alfabeto[static_cast<std::size_t>(fila[c] - 1)]);
        }
        if (contador && i % 200 == 0) contador(i);
    }
    if (contador) contador(cuantas);
    return r;
}

std::optional<TablaApuestas> DecodificarApuestas(std::string_view codificadas, int indiceAlfabeto,
                                                 int estrellas) {
    if (indiceAlfabeto < 0 || indiceAlfabeto >= kNumeroAlfabetos) return std::nullopt;
    const std::string_view alfabeto = AlfabetosCodificacion[static_cast<std::size_t>(indiceAlfabeto)];
    std::vector<std::array<uint8_t, 7>> filas;
    std::size_t p = 0;
    while (p < codificadas.size()) {
        if (!filas.empty()) {
            if (codificadas.substr(p, kSeparadorApuestas.size()) != kSeparadorApuestas) return std::nullopt;
            p += kSeparadorApuestas.size();
        }
        if (codificadas.size() - p < 7) return std::nullopt;
        std::array<uint8_t, 7> fila{};
        for (int c = 0; c < 7; ++c, ++p) {
            const std::size_t letra = alfabeto.find(codificadas[p]);
            const int tope = c < 5 ? kNumeros : std::min(estrellas, kEstrellasMaximo);
            if (letra == std::string_view::npos || static_cast<int>(letra) >= tope) return std::nullopt;
            fila[static_cast<std::size_t>(c)] = static_cast<uint8_t>(letra + 1);
        }
        filas.push_back(fila);
    }
    TablaApuestas t(static_cast<int32_t>(filas.size()), 7);
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (int c = 0; c < 7; ++c)
            t(static_cast<int32_t>(i + 1), c + 1) = filas[i][static_cast<std::size_t>(c)];
    return t;
}

std::string CuerpoSolicitud(std::string_view juego, const Control& control, int32_t cuantas,
                            std::string_view apuestasCodificadas) {
    std::string r;
    r.reserve(96 + apuestasCodificadas.size());
    r.append("juego=").append(juego);
    r.append("&origen=").append(kOrigenSellado);
    r.append("&check=").append(control.check);
    r.append("&check2=").append(std::to_string(cuantas));
    r.append("&version=").append(kVersionSellado);
    r.append("&apuestas=").append(apuestasCodificadas);
    return r;
}

}  // namespace orbimalla
