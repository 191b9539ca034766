// orbimalla-cli import: the main window's import of an ASCII bet file, its star question answered Yes.
#include <iostream>

#include "comandos.h"
#include "comun.h"
#include "files/importacion_ascii.h"
#include "messages/catalogo_mensajes.h"

namespace orbimalla::cli {

namespace {

struct OpcionesImport {
    Comunes comunes;
    std::string fichero;
};

class ProgresoCli : public ProgresoConCuenta {
  public:
    void Avance(int p) override { barra.Avance(p); }
    bool Detener() override { return SenalRecibida(); }
    BarraProgreso barra;
};

int Ejecutar(const OpcionesImport& o) {
    const int16_t idioma = o.comunes.Idioma();
    ProgresoCli progreso;
    progreso.barra.Fase(o.fichero);
    ImportacionASCII imp =
        ImportarFicheroASCII(RutaDesdeUtf8(o.fichero), idioma, progreso, o.comunes.Estrellas());
    progreso.barra.Terminar();
    switch (imp.estado) {
        case ImportacionASCII::Estado::Error:
            return Rechazar(o.comunes, imp.mensajeError);
        case ImportacionASCII::Estado::SinApuestas:
            return Rechazar(o.comunes, TextoMensaje(6, idioma));
        case ImportacionASCII::Estado::Detenida:
            return Detenido(
                o.comunes,
                EsEspanol(idioma) ? "Detenido: no se ha importado nada" : "Stopped: nothing was imported",
                {{"read", imp.leidas}});
        case ImportacionASCII::Estado::Importada:
            break;
    }
    if (imp.limiteAlcanzado) std::cerr << imp.avisoLimite << "\n";
    if (!imp.avisoRepetidas.empty()) std::cerr << imp.avisoRepetidas << "\n";

    nlohmann::json numeros = nlohmann::json::array(), estrellas = nlohmann::json::array();
    for (int k = 1; k <= kNumeros; ++k)
        if (imp.marcadas.Numero(k)) numeros.push_back(k);
    for (int k = 1; k <= o.comunes.Estrellas(); ++k)
        if (imp.marcadas.Estrella(k)) estrellas.push_back(k);

    if (o.comunes.json) {
        nlohmann::json combinaciones = nlohmann::json::array();
        const TablaApuestas& t = imp.TablaImportadas;
        for (int32_t f = 1; f <= imp.distintas; ++f) {
            const uint8_t* a = t.Fila(f);
            combinaciones.push_back({a[0], a[1], a[2], a[3], a[4]});
        }
        ImprimirJson({{"read", imp.leidas},
                      {"distinct", imp.distintas},
                      {"repeated", imp.repetidas},
                      {"limit_reached", imp.limiteAlcanzado},
                      {"numbers", numeros},
                      {"stars", estrellas},
                      {"combinations", combinaciones}});
        return kHecho;
    }
    const bool es = EsEspanol(idioma);
    std::cout << numeros.size() << (es ? " Números y " : " Numbers and ") << estrellas.size()
              << (es ? " Estrellas" : " Stars") << "\n"
              << (es ? "Apuestas leídas: " : "Tickets read: ") << imp.leidas << "\n"
              << (es ? "Apu. Iniciales : " : "Tickets : ") << FormatoMiles(imp.distintas, Separadores())
              << "\n";
    return kHecho;
}

}  // namespace

void RegistrarImport(CLI::App& app, std::function<int()>& accion, const ReglasJuego& reglas) {
    auto o = std::make_shared<OpcionesImport>();
    auto* sub = app.add_subcommand("import", "Import an ASCII bet file as the base of a system");
    sub->add_option("FILE", o->fichero, "The ASCII bet file")->required();
    AnadirComunes(*sub, o->comunes, reglas);
    sub->callback([o, &accion] { accion = [o] { return Ejecutar(*o); }; });
}

}  // namespace orbimalla::cli
