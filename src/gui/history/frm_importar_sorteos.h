#pragma once
#include <QDialog>
#include <array>
#include <functional>

#include "history/lectura_historico.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// What an import understood, shown before anything reaches the history: the first lines with the
// columns taken for the date, the numbers and the stars, the draws read and the lines refused
// (summarised), and the order used. The player can say how an undated file is listed and pick
// the columns by hand; both read the file again. Accepted only when some draw was read.
class frmImportarSorteos : public QDialog {
    Q_OBJECT
  public:
    using Releer = std::function<orbimalla::LecturaHistorico(const orbimalla::OpcionesLectura&)>;
    frmImportarSorteos(orbimalla::LecturaHistorico lectura, orbimalla::OpcionesLectura opciones,
                       Releer releer, int16_t idioma, QWidget* padre = nullptr);

    orbimalla::LecturaHistorico& Lectura() { return lectura_; }

  private:
    void Construir();
    void AplicarIdioma();
    void Mostrar();
    void LeerDeNuevo();
    void LeerConColumnas();
    QString T(const char* es, const char* en) const;

    orbimalla::LecturaHistorico lectura_;
    orbimalla::OpcionesLectura opciones_;
    Releer releer_;
    int16_t idioma_;

    QLabel* lblLeidos_ = nullptr;
    QLabel* lblColumnas_ = nullptr;
    QTableWidget* tblMuestra_ = nullptr;
    QLabel* lblMotivos_ = nullptr;
    QPlainTextEdit* txtMotivos_ = nullptr;
    QLabel* lblOrden_ = nullptr;
    QComboBox* cboOrden_ = nullptr;
    QGroupBox* grpColumnas_ = nullptr;
    QLabel* lblSeparador_ = nullptr;
    QComboBox* cboSeparador_ = nullptr;
    QLabel* lblFecha_ = nullptr;
    QSpinBox* spnFecha_ = nullptr;
    QLabel* lblNumeros_ = nullptr;
    std::array<QSpinBox*, 5> spnNumeros_{};
    QLabel* lblEstrellas_ = nullptr;
    std::array<QSpinBox*, 2> spnEstrellas_{};
    QPushButton* cmdLeerColumnas_ = nullptr;
    QLabel* lblDoce_ = nullptr;  // lines that only the 12-star rules take, with the offer to use them
    QPushButton* cmdDoce_ = nullptr;
    QPushButton* cmdAnadir_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
};
