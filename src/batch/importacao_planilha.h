#pragma once

namespace calc {

class TFrmLote;

/// How often the import shows the line it has reached in the status label lblStatus and lets
/// pending window messages run.
inline constexpr int kLinhasPorAviso = 250;

/// "Importar Excel" of the list window: the column dialog (cancelled: nothing else happens),
/// the question about keeping previous prices, ListaComPrecos and "Não calcular", the file
/// dialog preset with UltimaPlanilha (cancelled: the import ends there), then the workbook's
/// sheet Aba read line by line from the line after Cabecalho into the emptied list, up to and
/// including the first line whose code cell is empty, "Importando linha N" shown on the way;
/// "Executar" is enabled exactly when rows came in. A workbook or sheet that cannot be opened
/// throws its own error and the list keeps its rows; an error on a line throws
/// platform::Error ("Exception", "Erro: " + its message) with the rows appended so far kept.
/// Closing the list window while the import runs, or SIGTERM or SIGINT, stops it before the
/// next line: platform::Error ("EAbort", "Importação interrompida antes da linha N: ..."), the
/// rows so far kept. Neither an error nor a stop updates "Executar". The workbook is closed on
/// every way out.
void Button1Click(TFrmLote& lista);

} // namespace calc
