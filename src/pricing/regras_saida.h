#pragma once

#include "pricing/condicao.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace ui {
class NumericEdit;
}

namespace calc {

/// Whether a rule locks the rate cells it sets (BloquearCelula) or leaves their lock as it is.
enum class Trava { Bloquear, Manter };
inline constexpr Trava bloquear = Trava::Bloquear;
inline constexpr Trava manter = Trava::Manter;

/// The rates a rule writes, one per rate cell of its step (PIS and Cofins: two); none when
/// the rule only locks.
class Taxas {
public:
    Taxas() = default;
    Taxas(double taxa) : valores_{taxa} {}
    Taxas(double pis, double cofins) : valores_{pis, cofins} {}

    std::span<const double> valores() const { return valores_; }

private:
    std::vector<double> valores_;
};

/// One line of a rate table: when the test holds, lock (or not) and write the rates.
struct Regra {
    Condicao quando;
    Trava trava;
    Taxas taxas = {};
};

/// Rules in order; each rule that applies overrides what the earlier ones wrote.
using Regras = std::vector<Regra>;

/// How the value of an exit tax follows from its rate, when the rate is above 0.
enum class Formula {
    Nenhuma,    ///< the value stays 0
    Simples,    ///< VlCalculado2 × rate / 100
    Liquida,    ///< VlCalculado2 / 100 × rate − the matching entry value
    IcmsComCat, ///< eCAT / 100 × VlCalculado2 × rate / 100 − vICMS_Entrada
};

/// An exit step of a rule set: the rate rules and the value formula.
struct PassoSaida {
    Regras regras;
    Formula formula;
};

/// The "fixed" shape: lock and write n, then the exceptions, then a used bicycle gets 0.
Regras taxaFixa(double n, Regras excecoes = {});

/// The "three-rule" shape: n for products outside the motorcycle line that are no lubricant,
/// for motorcycle-line products that are neither tyre, tube nor lubricant, and for
/// motorcycle-line tyres or tubes that are also lubricants; a used bicycle gets 0; other
/// products keep their rate.
Regras tresRegras(double n);

/// One tax on exit: its rate cell, its value cell and the entry value the net formula deducts
/// (none for the taxes that only have the plain formula).
struct ImpostoSaida {
    ui::NumericEdit& taxa;
    ui::NumericEdit& valor;
    const ui::NumericEdit* entrada = nullptr;
};

/// Runs an exit step: every value to 0, the rules in order, then each value from its rate.
void aplicarPassoSaida(const PassoSaida& passo, std::span<const ImpostoSaida> impostos,
                       const Situacao& situacao);

} // namespace calc
