#include "core/rutas.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#elif __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace orbimalla {

std::filesystem::path RutaDesdeUtf8(std::string_view texto) {
    return std::filesystem::path(std::u8string(texto.begin(), texto.end()));
}

std::string Utf8DesdeRuta(const std::filesystem::path& ruta) {
    const std::u8string u = ruta.u8string();
    return std::string(u.begin(), u.end());
}

std::FILE* AbrirFichero(const std::filesystem::path& ruta, const char* modo) {
#ifdef _WIN32
    const std::size_t n = std::strlen(modo);
    if (n > 0 && modo[n - 1] == 'x') {
        // The C runtime of older Windows systems does not know "x": create through the
        // low-level call, which refuses an existing name, and wrap the descriptor.
        int fd = -1;
        const errno_t e = _wsopen_s(&fd, ruta.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYNO,
                                    _S_IREAD | _S_IWRITE);
        if (e != 0 || fd < 0) {
            errno = e ? e : EINVAL;
            return nullptr;
        }
        std::FILE* f = _fdopen(fd, "wb");
        if (!f) _close(fd);
        return f;
    }
    std::wstring modo_ancho(modo, modo + n);
    return _wfopen(ruta.c_str(), modo_ancho.c_str());
#else
    return std::fopen(ruta.c_str(), modo);
#endif
}

bool VolcarAlDisco(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#elif __has_include(<unistd.h>)
    return ::fsync(::fileno(f)) == 0;
#else
    return true;
#endif
}

}  // namespace orbimalla
