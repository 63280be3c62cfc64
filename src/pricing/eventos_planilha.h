#pragma once

namespace ui {
class Control;
}

namespace calc {

class MotorCalculo;

/// Binds the handlers of the calculation sheet on the engine's form: leaving an input
/// recalculates (leaving VlCalculado2 also derives the price levels), the typed-value and
/// dollar memories, the entry actions of eFrete, eICMS_Saida, eDataEntrada, the dollar dates
/// and counter price II, the counter margins on every change of VlBalcao5, VlBalcao6 and
/// eCusto, the key rule of the cells, btCalcular, Label84, Label90 and eQde60's exit. Needs
/// the screen's eData (its exit and keys; its entry stays the screen's), chCalculado,
/// Label84, Label90 and eQde60; throws platform::Error naming one that is missing.
void ligarEventosPlanilha(MotorCalculo& motor);

/// The key rule of the sheet's cells and date fields: runs AtualizarBotoes, a typed "."
/// becomes ",", Enter moves the focus to the next Tab stop after `campo` and Backspace to the
/// one before it; both are used up by the move.
void eDataKeyPress(MotorCalculo& motor, const ui::Control& campo, char32_t& key);

/// Jumps to the product's table-50 copy: the caption of Label84 goes into eCodigo, which
/// takes the focus.
void Label84Click(MotorCalculo& motor);
/// Jumps to the table-60 copy, whose code Label90 shows.
void Label90Click(MotorCalculo& motor);

/// Writes the whole number of eQde60 as the four quantity limits of the code Label90 shows;
/// a caption that is not a whole number throws platform::Error ("EConvertError").
void eQde60Exit(MotorCalculo& motor);

} // namespace calc
