#pragma once
#include <cstdint>
#include <cstring>
#include <memory>

namespace orbimalla {

// A table of bets: rows counted from 1, columns 1..5 (positions or numbers) or 1..7 (with the
// two stars), one unsigned byte per cell, all rows in one contiguous block so that scans stay in
// cache and a 2,118,760-row table is a single allocation.
class TablaApuestas {
  public:
    enum class Inicio { Ceros, SinInicializar };
    // Bytes allocated past the last row; writers may store up to this many bytes beyond a row.
    static constexpr std::size_t kHolgura = 8;

    TablaApuestas() = default;
    TablaApuestas(int32_t filas, int columnas, Inicio inicio = Inicio::Ceros) {
        Redimensionar(filas, columnas, inicio);
    }
    TablaApuestas(const TablaApuestas& o) { *this = o; }
    TablaApuestas& operator=(const TablaApuestas& o);
    TablaApuestas(TablaApuestas&&) noexcept = default;
    TablaApuestas& operator=(TablaApuestas&&) noexcept = default;

    // Replaces the contents; throws std::bad_alloc when the memory is not there, leaving the
    // table empty.
    void Redimensionar(int32_t filas, int columnas, Inicio inicio = Inicio::Ceros);
    void Liberar();

    int32_t Filas() const { return filas_; }
    int Columnas() const { return columnas_; }
    bool Vacia() const { return filas_ == 0; }
    std::size_t Bytes() const { return static_cast<std::size_t>(filas_) * columnas_; }

    uint8_t& operator()(int32_t fila, int columna) { return celdas_[Indice(fila, columna)]; }
    uint8_t operator()(int32_t fila, int columna) const { return celdas_[Indice(fila, columna)]; }

    // Pointer to column 1 of row `fila` (1-based).
    uint8_t* Fila(int32_t fila) { return celdas_.get() + Indice(fila, 1); }
    const uint8_t* Fila(int32_t fila) const { return celdas_.get() + Indice(fila, 1); }

    uint8_t* Datos() { return celdas_.get(); }
    const uint8_t* Datos() const { return celdas_.get(); }

  private:
    std::size_t Indice(int32_t fila, int columna) const {
        return static_cast<std::size_t>(fila - 1) * columnas_ + (columna - 1);
    }
    std::unique_ptr<uint8_t[]> celdas_;
    int32_t filas_ = 0;
    int columnas_ = 0;
};

bool operator==(const TablaApuestas& a, const TablaApuestas& b);

// `MarcasEliminacion`: one mark per row of the initial table with indexes -1..N; 0 = kept.
class MarcasEliminacion {
  public:
    MarcasEliminacion() = default;
    // Copied whole, like the tables, so that a state can be kept aside (the desktop's undo).
    MarcasEliminacion(const MarcasEliminacion& o) { *this = o; }
    MarcasEliminacion& operator=(const MarcasEliminacion& o);
    MarcasEliminacion(MarcasEliminacion&&) noexcept = default;
    MarcasEliminacion& operator=(MarcasEliminacion&&) noexcept = default;

    void Crear(int32_t n);  // all 0, then the entry at -1 set to 1
    void Liberar();
    int32_t N() const { return n_; }
    uint8_t& operator[](int32_t i) { return marcas_[static_cast<std::size_t>(i + 1)]; }
    uint8_t operator[](int32_t i) const { return marcas_[static_cast<std::size_t>(i + 1)]; }
    // Pointer to the mark of row 1.
    uint8_t* Filas() { return marcas_.get() + 2; }
    const uint8_t* Filas() const { return marcas_.get() + 2; }

  private:
    std::unique_ptr<uint8_t[]> marcas_;
    int32_t n_ = 0;
};

}  // namespace orbimalla
