#include "comun.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace orbimalla::cli {

namespace {
std::atomic<bool> senal{false};
extern "C" void AlRecibirSenal(int) { senal.store(true); }
}  // namespace

void AnadirComunes(CLI::App& sub, Comunes& c) {
    sub.add_option("--lang", c.lang, "Language of every text printed")
        ->check(CLI::IsMember({"es", "en"}))
        ->capture_default_str();
    sub.add_flag("--json", c.json, "Print one JSON object on stdout");
}

void InstalarSenales() {
    struct sigaction sa {};
    sa.sa_handler = AlRecibirSenal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool SenalRecibida() { return senal.load(); }

int Rechazar(const Comunes& c, const std::string& mensaje) {
    std::cerr << mensaje << "\n";
    if (c.json) ImprimirJson({{"error", mensaje}});
    // Work abandoned because of SIGINT/SIGTERM is a stop, not a refusal.
    return SenalRecibida() ? kDetenido : kRechazado;
}

void ImprimirJson(const nlohmann::json& j) { std::cout << j.dump() << "\n"; }

BarraProgreso::BarraProgreso() : activa_(isatty(STDERR_FILENO) != 0) {}

BarraProgreso::~BarraProgreso() { Terminar(); }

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
                 std::string(static_cast<std::size_t>(30 - lleno), '.') + "] " + std::to_string(porcentaje_) + "%";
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

}  // namespace orbimalla::cli
