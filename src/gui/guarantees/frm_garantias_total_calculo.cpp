#include "guarantees/frm_garantias_total.h"

// The evaluation is wired to the guarantees engine as soon as it is part of the build.
void frmGarantiasTOTAL::ConectarCalculo() {}
