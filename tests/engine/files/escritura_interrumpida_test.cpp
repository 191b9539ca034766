// A writer that dies in the middle of saving a base file: the previous file must stay whole and
// readable. The writer is a child process limited to a small file size, so it always dies (or
// fails) part-way through the temporary file, never before it starts or after it finishes.
#include <gtest/gtest.h>

// The writer is a forked POSIX process; Windows has no fork, and the safe writer is the same code.
#ifndef _WIN32

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/base_xml.h"
#include "messages/catalogo_mensajes.h"

namespace orbimalla {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t kLimite = 64 * 1024;  // bytes the child may write to any one file

std::string Leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A valid base of about 1 MB: far past the child's limit.
std::string BaseGrande() {
    return "<XML><BASE><BaseASCII valor='" + std::string(1 << 20, 'x') + "' /></BASE></XML>";
}

std::vector<fs::path> Temporales(const fs::path& carpeta) {
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.path().filename() != "mi_base.xml") r.push_back(e.path());
    return r;
}

enum class Final { MuereAlLimite, MatadoConSIGKILL, FalloDeEscritura };

// Runs GuardarBaseXML in a child over `destino` and returns its wait status.
int GuardarEnHijo(const fs::path& destino, Final modo) {
    const std::string texto = BaseGrande();
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        rlimit l{kLimite, kLimite};
        ::setrlimit(RLIMIT_FSIZE, &l);
        if (modo == Final::FalloDeEscritura) {
            std::signal(SIGXFSZ, SIG_IGN);  // past the limit a write fails with EFBIG instead
        } else if (modo == Final::MatadoConSIGKILL) {
            // Stopped at the limit, inside the write, until the parent kills it.
            std::signal(SIGXFSZ, [](int) { ::raise(SIGSTOP); });
        }
        const ResultadoGuardarXML r = GuardarBaseXML(destino, texto, kEspanol);
        ::_exit(r.ok ? 0 : 3);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, WUNTRACED);
    if (WIFSTOPPED(estado)) {
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, &estado, 0);
    }
    return estado;
}

TEST(EscrituraInterrumpida, ElFicheroAnteriorSigueEnteroYLegible) {
    for (Final modo : {Final::MuereAlLimite, Final::MatadoConSIGKILL, Final::FalloDeEscritura}) {
        SCOPED_TRACE(static_cast<int>(modo));
        const fs::path carpeta =
            fs::temp_directory_path() / ("orbimalla_corte_" + std::to_string(::getpid()));
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        const fs::path destino = carpeta / "mi_base.xml";
        ASSERT_TRUE(GuardarBaseXML(destino,
                                   "<XML><BASE><Combinacion><Base_Numeros numeros='3,8,15,22,41'/>"
                                   "</Combinacion></BASE></XML>",
                                   kEspanol)
                        .ok);
        const std::string antes = Leer(destino);

        const int estado = GuardarEnHijo(destino, modo);
        switch (modo) {
            case Final::MuereAlLimite:
                ASSERT_TRUE(WIFSIGNALED(estado));
                EXPECT_EQ(WTERMSIG(estado), SIGXFSZ);
                break;
            case Final::MatadoConSIGKILL:
                ASSERT_TRUE(WIFSIGNALED(estado));
                EXPECT_EQ(WTERMSIG(estado), SIGKILL);
                break;
            case Final::FalloDeEscritura:
                ASSERT_TRUE(WIFEXITED(estado));
                EXPECT_EQ(WEXITSTATUS(estado), 3);  // reported as a failure, not as saved
                break;
        }
        // The writer got as far as the limit in its temporary file (when it died there, the file
        // stays: nothing ran to remove it), and no further.
        const auto temporales = Temporales(carpeta);
        if (modo == Final::FalloDeEscritura) {
            EXPECT_TRUE(temporales.empty());
        } else {
            ASSERT_EQ(temporales.size(), 1u);
            EXPECT_EQ(fs::file_size(temporales[0]), kLimite);
        }
        EXPECT_EQ(Leer(destino), antes);
        SituacionApertura actual;
        const ResultadoAperturaXML r = AbrirBaseXML(destino, actual, kEspanol);
        EXPECT_FALSE(r.ficheroIlegible);
        EXPECT_TRUE(r.combinacionLeida);
        EXPECT_TRUE(r.base.Numero(3) && r.base.Numero(41));
        EXPECT_EQ(r.ErroresApertura, "");
        fs::remove_all(carpeta);
    }
}

}  // namespace
}  // namespace orbimalla

#endif  // _WIN32
