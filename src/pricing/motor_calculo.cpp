#include "pricing/motor_calculo.h"

#include "platform/error.h"
#include "platform/ui/dialogs.h"
#include "pricing/composicao_custo.h"
#include "pricing/conjuntos_regras.h"
#include "pricing/niveis_preco.h"

namespace calc {

MotorCalculo::MotorCalculo(ui::Form& form, TelaCalculo& tela) : planilha_(form), tela_(tela) {}

void MotorCalculo::Recalcular() {
    if (planilha_.codigoProduto() <= 0)
        return;
    const std::string& loja = planilha_.loja();
    const ConjuntoRegras* regras = conjuntoDaLoja(loja);
    if (!regras) {
        ui::showMessage("Não foi definido cálculos para essa loja.... \rFavor entrar em contato "
                        "com TI");
        return;
    }
    const Situacao situacao{tela_.produto(), loja, planilha_};
    try {
        executarComposicaoCusto(*regras, situacao, planilha_, memoria_.digitada);
    } catch (const platform::Error&) {
        // A rule that cannot be computed (a zero 30-day price) ends the recalculation quietly;
        // the sheet keeps what the earlier steps wrote.
    }
}

void MotorCalculo::CalcularNiveis() {
    calc::CalcularNiveis(planilha_, tela_.produto(), tela_.GravandoLote());
}

void MotorCalculo::CalcularMargemBalcao() {
    calc::CalcularMargemBalcao(planilha_);
}

} // namespace calc
