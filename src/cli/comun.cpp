#include "comun.h"

#include <filesystem>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
// shellapi.h needs the declarations of windows.h before it.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

#include <csignal>
#include <cstdio>
#include <iostream>

namespace orbimalla::cli {

namespace {
std::atomic<bool> senal{false};
extern "C" void AlRecibirSenal(int) {
    senal.store(true);
}
}  // namespace

void AnadirComunes(CLI::App& sub, Comunes& c, const ReglasJuego& reglas) {
    sub.add_option("--lang", c.lang, "Language of every text printed")
        ->check(CLI::IsMember({"es", "en"}))
        ->capture_default_str();
    sub.add_flag("--json", c.json, "Print one JSON object on stdout");
    c.reglas = &reglas;
}

void AnadirReglas(CLI::App& app, ReglasJuego& reglas) {
    app.add_option("--stars", reglas.Estrellas, "Star pool of the game: 11 or 12 (before the subcommand)")
        ->check(CLI::IsMember({11, 12}))
        ->capture_default_str();
    const CLI::Validator precio(
        [](std::string& t) {
            return LeerPrecioApuesta(t) ? std::string()
                                        : "a price such as 2.50 (above 0, at most two decimals)";
        },
        "AMOUNT");
    app.add_option_function<std::string>(
           "--price", [&reglas](const std::string& t) { reglas.precioCentimos = *LeerPrecioApuesta(t); },
           "Price of one bet (default 2.00; before the subcommand)")
        ->check(precio);
}

void InstalarSenales() {
#ifdef _WIN32
    // Ctrl+C and Ctrl+Break arrive as SIGINT; Windows sends no SIGTERM to console programs.
    std::signal(SIGINT, AlRecibirSenal);
    std::signal(SIGTERM, AlRecibirSenal);
#else
    struct sigaction sa {};
    sa.sa_handler = AlRecibirSenal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
#endif
}

bool SenalRecibida() {
    return senal.load();
}

int Rechazar(const Comunes& c, const std::string& mensaje) {
    // Work abandoned because of SIGINT/SIGTERM is a stop, not a refusal.
    if (SenalRecibida()) return Detenido(c, mensaje, {{"error", mensaje}});
    std::cerr << mensaje << "\n";
    if (c.json) ImprimirJson({{"error", mensaje}});
    return kRechazado;
}

int Detenido(const Comunes& c, const std::string& mensaje, nlohmann::json hecho) {
    std::cerr << mensaje << "\n";
    if (c.json) {
        hecho["stopped"] = true;
        ImprimirJson(hecho);
    }
    return kDetenido;
}

void ImprimirJson(const nlohmann::json& j) {
    // Texts read from files may carry bytes that are not UTF-8: shown replaced, never an abort.
    std::cout << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
}

namespace {
bool ErrorEsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}
}  // namespace

BarraProgreso::BarraProgreso() : activa_(ErrorEsTerminal()) {}

BarraProgreso::~BarraProgreso() {
    Terminar();
}

void BarraProgreso::Fase(const std::string& texto) {
    fase_ = texto;
    porcentaje_ = -1;
    Dibujar();
}

void BarraProgreso::Avance(int porcentaje) {
    if (porcentaje == porcentaje_) return;
    porcentaje_ = porcentaje;
    Dibujar();
}

void BarraProgreso::Dibujar() {
    if (!activa_) return;
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - ultimo_ < std::chrono::milliseconds(100) && porcentaje_ != 100) return;
    ultimo_ = ahora;
    std::string linea = "\r\033[K" + fase_;
    if (porcentaje_ >= 0) {
        const int lleno = porcentaje_ * 30 / 100;
        linea += " [" + std::string(static_cast<std::size_t>(lleno), '#') +
                 std::string(static_cast<std::size_t>(30 - lleno), '.') + "] " + std::to_string(porcentaje_) +
                 "%";
    }
    std::fputs(linea.c_str(), stderr);
    std::fflush(stderr);
}

void BarraProgreso::Terminar() {
    if (activa_) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        activa_ = false;
    }
}

CLI::Validator FicheroExistente() {
    return CLI::Validator(
        [](std::string& nombre) -> std::string {
            std::error_code ec;
            if (std::filesystem::is_regular_file(RutaDesdeUtf8(nombre), ec)) return {};
            return "File does not exist: " + nombre;
        },
        "FILE");
}

std::vector<std::string> ArgumentosUtf8(int argc, char** argv) {
    std::vector<std::string> args;
#ifdef _WIN32
    (void)argv;
    int n = 0;
    wchar_t** anchos = CommandLineToArgvW(GetCommandLineW(), &n);
    if (anchos) {
        for (int i = 0; i < n; ++i) {
            const int bytes = WideCharToMultiByte(CP_UTF8, 0, anchos[i], -1, nullptr, 0, nullptr, nullptr);
            std::string a(bytes > 0 ? bytes - 1 : 0, '\0');
            if (bytes > 1) WideCharToMultiByte(CP_UTF8, 0, anchos[i], -1, a.data(), bytes, nullptr, nullptr);
            args.push_back(std::move(a));
        }
        LocalFree(anchos);
        return args;
    }
#endif
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

}  // namespace orbimalla::cli
