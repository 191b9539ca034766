#include "history/zip_historico.h"

#include <array>
#include <vector>

#include "history/palabras_historico.h"

namespace orbimalla {

namespace {

uint32_t Leer16(std::string_view s, std::size_t p) {
    return static_cast<uint32_t>(static_cast<unsigned char>(s[p])) |
           static_cast<uint32_t>(static_cast<unsigned char>(s[p + 1])) << 8;
}
uint32_t Leer32(std::string_view s, std::size_t p) {
    return Leer16(s, p) | Leer16(s, p + 2) << 16;
}

uint32_t Crc32(std::string_view datos) {
    static const std::array<uint32_t, 256> tabla = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (char b : datos) c = tabla[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Raw deflate (RFC 1951), canonical Huffman decoding by counts, as the format defines it.
class Inflador {
  public:
    Inflador(std::string_view entrada, uint64_t maximo, std::string& salida)
        : in_(entrada), maximo_(maximo), out_(salida) {}

    // 0 fine, 1 damaged, 2 too large.
    int Inflar() {
        int ultimo = 0;
        do {
            int tipo = 0;
            if (!Bits(1, ultimo) || !Bits(2, tipo)) return 1;
            int r = 1;
            if (tipo == 0)
                r = Almacenado();
            else if (tipo == 1)
                r = Fijo();
            else if (tipo == 2)
                r = Dinamico();
            if (r != 0) return r;
        } while (!ultimo);
        return 0;
    }

  private:
    struct Huffman {
        std::array<short, 16> cuenta{};
        std::array<short, 288> simbolo{};
    };

    bool Bits(int n, int& v) {
        long val = buf_;
        while (nbits_ < n) {
            if (pos_ >= in_.size()) return false;
            val |= static_cast<long>(static_cast<unsigned char>(in_[pos_++])) << nbits_;
            nbits_ += 8;
        }
        buf_ = static_cast<int>(val >> n);
        nbits_ -= n;
        v = static_cast<int>(val & ((1L << n) - 1));
        return true;
    }

    bool Poner(char c) {
        if (out_.size() >= maximo_) {
            lleno_ = true;
            return false;
        }
        out_ += c;
        return true;
    }

    int Almacenado() {
        buf_ = 0;
        nbits_ = 0;
        if (pos_ + 4 > in_.size()) return 1;
        const uint32_t len = Leer16(in_, pos_);
        if ((Leer16(in_, pos_ + 2) ^ 0xFFFF) != len) return 1;
        pos_ += 4;
        if (pos_ + len > in_.size()) return 1;
        for (uint32_t i = 0; i < len; ++i)
            if (!Poner(in_[pos_ + i])) return 2;
        pos_ += len;
        return 0;
    }

    // Returns the number of codes left over (<0 over-subscribed).
    static int Construir(Huffman& h, const short* longitudes, int n) {
        h.cuenta.fill(0);
        for (int s = 0; s < n; ++s) h.cuenta[static_cast<std::size_t>(longitudes[s])]++;
        if (h.cuenta[0] == n) return 0;
        int izquierda = 1;
        for (int l = 1; l < 16; ++l) {
            izquierda <<= 1;
            izquierda -= h.cuenta[static_cast<std::size_t>(l)];
            if (izquierda < 0) return izquierda;
        }
        std::array<short, 16> desde{};
        for (int l = 1; l < 15; ++l)
            desde[static_cast<std::size_t>(l + 1)] = static_cast<short>(
                desde[static_cast<std::size_t>(l)] + h.cuenta[static_cast<std::size_t>(l)]);
        for (int s = 0; s < n; ++s)
            if (longitudes[s] != 0)
                h.simbolo[static_cast<std::size_t>(desde[static_cast<std::size_t>(longitudes[s])]++)] =
                    static_cast<short>(s);
        return izquierda;
    }

    int Decodificar(const Huffman& h) {
        int codigo = 0, primero = 0, indice = 0;
        for (int l = 1; l < 16; ++l) {
            int b = 0;
            if (!Bits(1, b)) return -1;
            codigo |= b;
            const int cuenta = h.cuenta[static_cast<std::size_t>(l)];
            if (codigo - cuenta < primero)
                return h.simbolo[static_cast<std::size_t>(indice + (codigo - primero))];
            indice += cuenta;
            primero += cuenta;
            primero <<= 1;
            codigo <<= 1;
        }
        return -1;
    }

    int Codigos(const Huffman& lon, const Huffman& dist) {
        static constexpr short kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr short kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr short kDist[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                            33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static constexpr short kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        for (;;) {
            int s = Decodificar(lon);
            if (s < 0) return 1;
            if (s < 256) {
                if (!Poner(static_cast<char>(s))) return 2;
            } else if (s == 256) {
                return 0;
            } else {
                s -= 257;
                if (s >= 29) return 1;
                int extra = 0;
                if (!Bits(kExtra[s], extra)) return 1;
                const int largo = kBase[s] + extra;
                const int d = Decodificar(dist);
                if (d < 0 || d >= 30) return 1;
                if (!Bits(kDistExtra[d], extra)) return 1;
                const std::size_t distancia = static_cast<std::size_t>(kDist[d] + extra);
                if (distancia > out_.size()) return 1;
                for (int k = 0; k < largo; ++k)
                    if (!Poner(out_[out_.size() - distancia])) return 2;
            }
        }
    }

    int Fijo() {
        static const auto tablas = [] {
            std::pair<Huffman, Huffman> t;
            short l[288];
            int s = 0;
            for (; s < 144; ++s) l[s] = 8;
            for (; s < 256; ++s) l[s] = 9;
            for (; s < 280; ++s) l[s] = 7;
            for (; s < 288; ++s) l[s] = 8;
            Construir(t.first, l, 288);
            for (s = 0; s < 30; ++s) l[s] = 5;
            Construir(t.second, l, 30);
            return t;
        }();
        return Codigos(tablas.first, tablas.second);
    }

    int Dinamico() {
        static constexpr short kOrden[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                             11, 4,  12, 3, 13, 2, 14, 1, 15};
        int nlen = 0, ndist = 0, ncode = 0;
        if (!Bits(5, nlen) || !Bits(5, ndist) || !Bits(4, ncode)) return 1;
        nlen += 257;
        ndist += 1;
        ncode += 4;
        if (nlen > 286 || ndist > 30) return 1;
        short l[320] = {};
        for (int i = 0; i < ncode; ++i) {
            int v = 0;
            if (!Bits(3, v)) return 1;
            l[kOrden[i]] = static_cast<short>(v);
        }
        Huffman lon, dist;
        if (Construir(lon, l, 19) != 0) return 1;
        int i = 0;
        while (i < nlen + ndist) {
            int s = Decodificar(lon);
            if (s < 0) return 1;
            if (s < 16) {
                l[i++] = static_cast<short>(s);
                continue;
            }
            short v = 0;
            int veces = 0;
            if (s == 16) {
                if (i == 0) return 1;
                v = l[i - 1];
                if (!Bits(2, veces)) return 1;
                veces += 3;
            } else if (s == 17) {
                if (!Bits(3, veces)) return 1;
                veces += 3;
            } else {
                if (!Bits(7, veces)) return 1;
                veces += 11;
            }
            if (i + veces > nlen + ndist) return 1;
            while (veces--) l[i++] = v;
        }
        if (l[256] == 0) return 1;
        const int r1 = Construir(lon, l, nlen);
        if (r1 < 0 || (r1 > 0 && nlen - lon.cuenta[0] != 1)) return 1;
        const int r2 = Construir(dist, l + nlen, ndist);
        if (r2 < 0 || (r2 > 0 && ndist - dist.cuenta[0] != 1)) return 1;
        return Codigos(lon, dist);
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    int buf_ = 0;
    int nbits_ = 0;
    uint64_t maximo_;
    std::string& out_;
    bool lleno_ = false;
};

struct Entrada {
    std::string nombre;
    uint32_t metodo, flags, crc, comprimido, local;
};

bool EsFicheroDeDatos(const std::string& nombre) {
    const std::string n = NormalizarNombre(nombre.substr(
        nombre.find_last_of('.') == std::string::npos ? nombre.size() : nombre.find_last_of('.')));
    return n == "csv" || n == "txt" || n == "json";
}

}  // namespace

bool EsZip(std::string_view b) {
    return b.size() >= 4 && b.substr(0, 4) == std::string_view("PK\x03\x04", 4);
}

ResultadoZip ExtraerZip(std::string_view z, uint64_t maximo, std::string& contenido, std::string& nombre) {
    if (!EsZip(z)) return ResultadoZip::NoEsZip;
    // The end of central directory record, searched back over a comment of at most 64 KiB.
    if (z.size() < 22) return ResultadoZip::Danado;
    std::size_t fin = std::string_view::npos;
    for (std::size_t p = z.size() - 22;; --p) {
        if (Leer32(z, p) == 0x06054b50u) {
            fin = p;
            break;
        }
        if (p == 0 || z.size() - p > 22 + 0xFFFF) break;
    }
    if (fin == std::string_view::npos) return ResultadoZip::Danado;
    const uint32_t total = Leer16(z, fin + 10);
    std::size_t p = Leer32(z, fin + 16);
    std::vector<Entrada> ficheros;
    for (uint32_t k = 0; k < total; ++k) {
        if (p + 46 > z.size() || Leer32(z, p) != 0x02014b50u) return ResultadoZip::Danado;
        Entrada e{};
        e.flags = Leer16(z, p + 8);
        e.metodo = Leer16(z, p + 10);
        e.crc = Leer32(z, p + 16);
        e.comprimido = Leer32(z, p + 20);
        const uint32_t ln = Leer16(z, p + 28), lx = Leer16(z, p + 30), lc = Leer16(z, p + 32);
        e.local = Leer32(z, p + 42);
        if (p + 46 + ln > z.size()) return ResultadoZip::Danado;
        e.nombre = std::string(z.substr(p + 46, ln));
        p += 46 + ln + lx + lc;
        // Folders and the metadata some systems add are not the data.
        if (e.nombre.empty() || e.nombre.back() == '/' || e.nombre.rfind("__MACOSX/", 0) == 0) continue;
        ficheros.push_back(std::move(e));
    }
    const Entrada* elegido = nullptr;
    if (ficheros.size() == 1) {
        elegido = &ficheros[0];
    } else {
        for (const auto& e : ficheros)
            if (EsFicheroDeDatos(e.nombre)) {
                if (elegido) return ResultadoZip::VariosFicheros;
                elegido = &e;
            }
    }
    if (!elegido) return ficheros.empty() ? ResultadoZip::Danado : ResultadoZip::VariosFicheros;
    if ((elegido->flags & 1) != 0 || (elegido->metodo != 0 && elegido->metodo != 8))
        return ResultadoZip::Metodo;
    const std::size_t l = elegido->local;
    if (l + 30 > z.size() || Leer32(z, l) != 0x04034b50u) return ResultadoZip::Danado;
    const std::size_t datos = l + 30 + Leer16(z, l + 26) + Leer16(z, l + 28);
    if (datos > z.size() || elegido->comprimido > z.size() - datos) return ResultadoZip::Danado;
    const std::string_view comprimido = z.substr(datos, elegido->comprimido);
    contenido.clear();
    nombre = elegido->nombre;
    if (elegido->metodo == 0) {
        if (comprimido.size() > maximo) return ResultadoZip::DemasiadoGrande;
        contenido.assign(comprimido);
    } else {
        Inflador inf(comprimido, maximo, contenido);
        const int r = inf.Inflar();
        if (r == 2) return ResultadoZip::DemasiadoGrande;
        if (r != 0) return ResultadoZip::Danado;
    }
    if (Crc32(contenido) != elegido->crc) return ResultadoZip::Danado;
    return ResultadoZip::Bien;
}

}  // namespace orbimalla
