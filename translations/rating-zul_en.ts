<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>FallenFlag</name>
    <message>
        <source>Perdeu por tempo</source>
        <translation>Lost on time</translation>
    </message>
</context>
<context>
    <name>GameRecordText</name>
    <message>
        <source>Controle de tempo: %1</source>
        <translation>Time control: %1</translation>
    </message>
    <message>
        <source>As brancas perderam por tempo</source>
        <translation>White lost on time</translation>
    </message>
    <message>
        <source>As pretas perderam por tempo</source>
        <translation>Black lost on time</translation>
    </message>
    <message>
        <source>Lance,Lado,Tempo usado,Tempo restante</source>
        <translation>Move,Side,Time used,Time left</translation>
    </message>
    <message>
        <source>brancas</source>
        <translation>white</translation>
    </message>
    <message>
        <source>pretas</source>
        <translation>black</translation>
    </message>
    <message>
        <source>Lance %1 das brancas:</source>
        <translation>White&apos;s move %1:</translation>
    </message>
    <message>
        <source>Lance %1 das pretas:</source>
        <translation>Black&apos;s move %1:</translation>
    </message>
</context>
<context>
    <name>ShortcutList</name>
    <message>
        <source>Janela principal</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Novo: esvazia a planilha e a lista dos adversários</source>
        <translation>New: empties the worksheet and the opponents&apos; list</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Abre o relógio de xadrez</source>
        <translation>Opens the chess clock</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Abre as regras FIDE atuais</source>
        <translation>Opens FIDE&apos;s current rules</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Sai do programa</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Abre o manual</source>
        <translation>Opens the manual</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Abre o menu Opções</source>
        <translation>Opens the Options menu</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Abre o menu Ajuda</source>
        <translation>Opens the Help menu</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Passa ao campo seguinte ou ao anterior</source>
        <translation>Moves to the next or the previous field</translation>
    </message>
    <message>
        <source>Enter no rating de um adversário</source>
        <translation>Enter in an opponent&apos;s rating</translation>
    </message>
    <message>
        <source>Passa ao adversário seguinte; depois do último, a &quot;Calcular média&quot;</source>
        <translation>Moves to the next opponent; after the last one, to &quot;Work out average&quot;</translation>
    </message>
    <message>
        <source>Setas, Page Up, Page Down na barra do adversário</source>
        <translation>Arrows, Page Up, Page Down on the opponent&apos;s scroll bar</translation>
    </message>
    <message>
        <source>Mostra outro adversário da lista</source>
        <translation>Shows another opponent of the list</translation>
    </message>
    <message>
        <source>Espaço em &quot;Não tenho&quot;</source>
        <translation>Space on &quot;I have none&quot;</translation>
    </message>
    <message>
        <source>Marca ou desmarca: calcula o primeiro rating</source>
        <translation>Ticks or clears it: works out a first rating</translation>
    </message>
    <message>
        <source>Enter ou Espaço num botão</source>
        <translation>Enter or Space on a button</translation>
    </message>
    <message>
        <source>Pressiona o botão</source>
        <translation>Presses the button</translation>
    </message>
    <message>
        <source>Relógio</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Enter ou Espaço no botão de um jogador</source>
        <translation>Enter or Space on a player&apos;s button</translation>
    </message>
    <message>
        <source>Encerra o lance desse jogador e passa a vez ao outro</source>
        <translation>Ends that player&apos;s move and starts the other&apos;s</translation>
    </message>
    <message>
        <source>Setas, Page Up, Page Down numa barra de minutos</source>
        <translation>Arrows, Page Up, Page Down on a minutes scroll bar</translation>
    </message>
    <message>
        <source>Muda os minutos desse lado</source>
        <translation>Changes that side&apos;s minutes</translation>
    </message>
    <message>
        <source>Espaço em &quot;Pausa&quot;</source>
        <translation>Space on &quot;Pause&quot;</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Regras FIDE atuais</source>
        <translation>FIDE&apos;s current rules</translation>
    </message>
    <message>
        <source>Alt+4, Alt+2, Alt+0</source>
        <translation>Alt+4, Alt+2, Alt+0</translation>
    </message>
    <message>
        <source>Escolhe o fator K de 40, 20 ou 10</source>
        <translation>Chooses the K factor of 40, 20 or 10</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>Vai à tabela das partidas</source>
        <translation>Goes to the table of games</translation>
    </message>
    <message>
        <source>Enter na tabela</source>
        <translation>Enter in the table</translation>
    </message>
    <message>
        <source>Do rating ao resultado; do resultado à partida seguinte, criada depois da última</source>
        <translation>From the rating to the result; from the result to the next game, added after the last one</translation>
    </message>
    <message>
        <source>Ctrl+V na tabela</source>
        <translation>Ctrl+V in the table</translation>
    </message>
    <message>
        <source>Alt+A, Alt+E</source>
        <translation>Alt+A, Alt+E</translation>
    </message>
    <message>
        <source>Adiciona uma partida, ou remove a partida escolhida</source>
        <translation>Adds a game, or removes the chosen game</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Copia o cálculo inteiro como texto</source>
        <translation>Copies the whole calculation as text</translation>
    </message>
    <message>
        <source>Alt+F, Esc</source>
        <translation>Alt+L, Esc</translation>
    </message>
    <message>
        <source>Fecha a janela</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Enter, Esc</source>
        <translation>Enter, Esc</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Abre as informações do sistema</source>
        <translation>Opens the system information</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Vai ao controle de tempo</source>
        <translation>Goes to the time control</translation>
    </message>
    <message>
        <source>Qualquer tecla, com &quot;Teclado dividido&quot;</source>
        <translation>Any key, with &quot;Teclado dividido&quot;</translation>
    </message>
    <message>
        <source>Uma tecla da metade esquerda aperta o botão das brancas; da direita, o das pretas</source>
        <translation>A key of the left half presses White&apos;s button; of the right half, Black&apos;s</translation>
    </message>
    <message>
        <source>Ctrl+B, Ctrl+P</source>
        <translation>Ctrl+B, Ctrl+P</translation>
    </message>
    <message>
        <source>Com o relógio em pausa: acerta o tempo e os lances das brancas ou das pretas</source>
        <translation>With the clock paused: sets White&apos;s or Black&apos;s time and moves</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B, Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+B, Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Com o relógio em pausa: mais 2 minutos para as brancas ou para as pretas</source>
        <translation>With the clock paused: 2 more minutes for White or for Black</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Com o relógio em pausa: desfaz o último lance</source>
        <translation>With the clock paused: undoes the last move</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Abre um relatório de torneio (arquivo TRF)</source>
        <translation>Opens a tournament report (TRF file)</translation>
    </message>
    <message>
        <source>Torneio</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>F2 ou um algarismo na coluna K</source>
        <translation>F2 or a digit in the K column</translation>
    </message>
    <message>
        <source>Muda o K do jogador; Enter refaz o cálculo da linha</source>
        <translation>Changes the player&apos;s K; Enter recalculates the row</translation>
    </message>
    <message>
        <source>Vai às partidas do jogador selecionado</source>
        <translation>Goes to the selected player&apos;s games</translation>
    </message>
    <message>
        <source>Abre as regras FIDE atuais com as partidas do jogador selecionado</source>
        <translation>Opens the current FIDE rules with the selected player&apos;s games</translation>
    </message>
    <message>
        <source>Alt+V, Alt+P</source>
        <translation>Alt+V, Alt+D</translation>
    </message>
    <message>
        <source>Salva o relatório como CSV ou como PDF</source>
        <translation>Saves the report as CSV or as PDF</translation>
    </message>
    <message>
        <source>Alt+E, Esc</source>
        <translation>Alt+E, Esc</translation>
    </message>
    <message>
        <source>Alt+A, Alt+F, Alt+J</source>
        <translation>Alt+O, Alt+F, Alt+P</translation>
    </message>
    <message>
        <source>Abre outro arquivo TRF no lugar do atual; vai ao filtro por nome ou federação; vai à tabela dos jogadores</source>
        <translation>Opens another TRF file in place of the current one; goes to the filter by name or federation; goes to the players&apos; table</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Abre a lista de ratings FIDE</source>
        <translation>Opens the FIDE rating list</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Lista de ratings FIDE</source>
        <translation>FIDE rating list</translation>
    </message>
    <message>
        <source>Importa a lista baixada do site da FIDE: o .zip, ou o .txt ou .xml de dentro dele</source>
        <translation>Imports the list downloaded from FIDE&apos;s website: the .zip, or the .txt or .xml inside it</translation>
    </message>
    <message>
        <source>Cancela a importação; a lista anterior continua valendo</source>
        <translation>Cancels the import; the previous list stays in use</translation>
    </message>
    <message>
        <source>Vai à busca: um ID FIDE ou um nome, com os jogadores mostrados enquanto se digita</source>
        <translation>Goes to the search: a FIDE ID or a name, with the players shown as you type</translation>
    </message>
    <message>
        <source>Tab na busca</source>
        <translation>Tab in the search</translation>
    </message>
    <message>
        <source>Vai à tabela dos jogadores encontrados</source>
        <translation>Goes to the table of the players found</translation>
    </message>
    <message>
        <source>Fecha a janela; durante uma importação, cancela-a antes</source>
        <translation>Closes the window; during an import, cancels it first</translation>
    </message>
    <message>
        <source>Para os dois relógios; com um controle de torneio, também retoma o lado da vez</source>
        <translation>Stops both clocks; under a tournament control, also resumes the side to move</translation>
    </message>
    <message>
        <source>Espaço no botão em foco, com a partida em pausa</source>
        <translation>Space on the focused button, with the game paused</translation>
    </message>
    <message>
        <source>Com um controle de torneio: retoma o relógio do lado da vez</source>
        <translation>Under a tournament control: resumes the clock of the side to move</translation>
    </message>
    <message>
        <source>Tela cheia: os dois tempos do tamanho da tela, o lado da vez escrito</source>
        <translation>Full screen: the two times as large as the screen, the side to move written</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Salva a partida no relógio, ou a última encerrada, em PGN ou CSV</source>
        <translation>Saves the game on the clock, or the last one ended, as PGN or CSV</translation>
    </message>
    <message>
        <source>Sai da tela cheia; fora dela, nada: o relógio só fecha pelo botão de fechar, para não perder uma partida, e com um controle de torneio pergunta antes</source>
        <translation>Leaves the full screen; otherwise nothing: the clock closes only by its close button, so that no game is lost, and under a tournament control it asks first</translation>
    </message>
    <message>
        <source>Cola partidas, uma por linha: rating e resultado separados por tabulação, ponto e vírgula ou espaços</source>
        <translation>Pastes games, one a line: rating and result separated by a tab, a semicolon or blanks</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Vai à aba das normas de título</source>
        <translation>Goes to the title norms tab</translation>
    </message>
    <message>
        <source>Alt+O, Alt+T, Alt+M, Alt+U</source>
        <translation>Alt+P, Alt+Y, Alt+M, Alt+U</translation>
    </message>
    <message>
        <source>Nas normas: vai à tabela dos jogadores, ao tipo de norma, às partidas na norma, aos requisitos</source>
        <translation>In the norms: goes to the players&apos; table, to the norm type, to the games in the norm, to the requirements</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Nas normas: salva em PDF o relatório da norma alcançada pelo jogador selecionado</source>
        <translation>In the norms: saves as PDF the report of the norm the selected player made</translation>
    </message>
    <message>
        <source>Imprime o cálculo inteiro, visto antes</source>
        <translation>Prints the whole calculation, previewed first</translation>
    </message>
    <message>
        <source>Alt+B, Alt+M</source>
        <translation>Alt+L, Alt+I</translation>
    </message>
    <message>
        <source>Abre um dos últimos arquivos TRF abertos; imprime o relatório com as páginas do PDF, vistas antes</source>
        <translation>Opens one of the TRF files opened last; prints the report on the pages of its PDF, previewed first</translation>
    </message>
    <message>
        <source>Alt+D, Alt+R, Alt+S</source>
        <translation>Alt+D, Alt+R, Alt+N</translation>
    </message>
    <message>
        <source>Vai ao ID FIDE do jogador, que preenche o rating e o K da lista importada; ao rating FIDE atual; ou marca &quot;Sem rating FIDE&quot;</source>
        <translation>Goes to the player&apos;s FIDE ID, which fills in the rating and the K from the imported list; to the current FIDE rating; or ticks &quot;No FIDE rating&quot;</translation>
    </message>
</context>
<context>
    <name>TimeControlPresets</name>
    <message>
        <source>Ajustado na janela</source>
        <translation>Set in the window</translation>
    </message>
    <message>
        <source>FIDE clássico (90 min/40 lances + 30 min, +30 s)</source>
        <translation>FIDE classical (90 min/40 moves + 30 min, +30 s)</translation>
    </message>
    <message>
        <source>FIDE rápido (15 min + 10 s)</source>
        <translation>FIDE rapid (15 min + 10 s)</translation>
    </message>
    <message>
        <source>FIDE blitz (3 min + 2 s)</source>
        <translation>FIDE blitz (3 min + 2 s)</translation>
    </message>
    <message>
        <source>Retardo americano (90 min, retardo de 5 s)</source>
        <translation>US delay (90 min, 5 s delay)</translation>
    </message>
    <message>
        <source>Bronstein (25 min, 10 s)</source>
        <translation>Bronstein (25 min, 10 s)</translation>
    </message>
    <message>
        <source>Ampulheta (5 min)</source>
        <translation>Hourglass (5 min)</translation>
    </message>
    <message>
        <source>Armagedom (5 min × 4 min, +2 s a partir do lance 61)</source>
        <translation>Armageddon (5 min × 4 min, +2 s from move 61)</translation>
    </message>
</context>
<context>
    <name>TimeControlWords</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 + %2 por lance</source>
        <translation>%1 + %2 per move</translation>
    </message>
    <message>
        <source>%1, retardo de %2 por lance</source>
        <translation>%1, delay of %2 per move</translation>
    </message>
    <message>
        <source>%1, Bronstein de %2 por lance</source>
        <translation>%1, Bronstein delay of %2 per move</translation>
    </message>
    <message>
        <source>%1 a cada lance</source>
        <translation>%1 every move</translation>
    </message>
    <message>
        <source>%1 a cada %2 lances</source>
        <translation>%1 every %2 moves</translation>
    </message>
    <message>
        <source>1 lance em %1</source>
        <translation>1 move in %1</translation>
    </message>
    <message>
        <source>%1 lances em %2</source>
        <translation>%1 moves in %2</translation>
    </message>
    <message>
        <source>ampulheta de %1</source>
        <translation>hourglass of %1</translation>
    </message>
    <message>
        <source>%1, depois %2</source>
        <translation>%1, then %2</translation>
    </message>
    <message>
        <source>Brancas: %1; Pretas: %2</source>
        <translation>White: %1; Black: %2</translation>
    </message>
    <message>
        <source>%1 — em minutos, escreva %2</source>
        <translation>%1 — in minutes, write %2</translation>
    </message>
</context>
<context>
    <name>zul</name>
    <message>
        <source>Há um período vazio: cada período entre &apos;:&apos; precisa do seu tempo em segundos.</source>
        <translation>There is an empty period: each period between &apos;:&apos; needs its time in seconds.</translation>
    </message>
    <message>
        <source>%1: o número de lances antes de &apos;/&apos; deve ser um inteiro de 1 a %2.</source>
        <translation>%1: the number of moves before &apos;/&apos; must be a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>%1: falta o tempo do período, em segundos.</source>
        <translation>%1: the period&apos;s time, in seconds, is missing.</translation>
    </message>
    <message>
        <source>%1: %2 não é um tempo em segundos (um inteiro de 0 a %3).</source>
        <translation>%1: %2 is not a time in seconds (a whole number from 0 to %3).</translation>
    </message>
    <message>
        <source>%1: o primeiro período precisa de algum tempo; 0 segundos perde no primeiro lance.</source>
        <translation>%1: the first period needs some time; 0 seconds loses on the first move.</translation>
    </message>
    <message>
        <source>%1: depois de &apos;%2&apos; falta o número de segundos.</source>
        <translation>%1: the number of seconds is missing after &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: cada período leva um só acréscimo (+n), retardo (dn) ou Bronstein (bn).</source>
        <translation>%1: each period takes only one increment (+n), delay (dn) or Bronstein (bn).</translation>
    </message>
    <message>
        <source>%1: depois de &apos;%2&apos; vem um número de segundos de 0 a %3, não %4.</source>
        <translation>%1: after &apos;%2&apos; comes a number of seconds from 0 to %3, not %4.</translation>
    </message>
    <message>
        <source>Falta o controle de um dos lados de &apos;|&apos;: escreva Brancas|Pretas, por exemplo 300|240.</source>
        <translation>One side of &apos;|&apos; has no control: write White|Black, for example 300|240.</translation>
    </message>
    <message>
        <source>%1: a ampulheta &apos;*&apos; leva só o tempo em segundos, de 1 a %2 (por exemplo *300).</source>
        <translation>%1: the hourglass &apos;*&apos; takes only the time in seconds, from 1 to %2 (for example *300).</translation>
    </message>
    <message>
        <source>%1: a ampulheta &apos;*&apos; vem no começo e vale para a partida toda (por exemplo *300).</source>
        <translation>%1: the hourglass &apos;*&apos; comes first and holds for the whole game (for example *300).</translation>
    </message>
    <message>
        <source>%1 vale até o fim da partida, então nenhum período pode vir depois dele; um período de lances escreve-se lances/segundos, por exemplo 40/5400.</source>
        <translation>%1 holds until the end of the game, so no period can come after it; a period of moves is written moves/seconds, for example 40/5400.</translation>
    </message>
    <message>
        <source>Escreva um controle de tempo, por exemplo 40/5400+30:1800+30.</source>
        <translation>Type a time control, for example 40/5400+30:1800+30.</translation>
    </message>
    <message>
        <source>%1 diz que o controle é desconhecido ou que não há controle; escreva os tempos, por exemplo 900+10.</source>
        <translation>%1 says that the control is unknown or that there is none; type the times, for example 900+10.</translation>
    </message>
    <message>
        <source>%1 não faz parte de um controle de tempo; use números e / : + d b * |.</source>
        <translation>%1 is not part of a time control; use numbers and / : + d b * |.</translation>
    </message>
    <message>
        <source>Há mais de um &apos;|&apos;: escreva Brancas|Pretas, por exemplo 300|240.</source>
        <translation>There is more than one &apos;|&apos;: write White|Black, for example 300|240.</translation>
    </message>
    <message>
        <source>A ampulheta vale para os dois lados: escreva *Brancas|*Pretas, por exemplo *300|*240.</source>
        <translation>The hourglass holds for both sides: write *White|*Black, for example *300|*240.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1: %2 s passa do limite de %3 (%4 s).</source>
        <translation>%1: %2 s is over the limit of %3 (%4 s).</translation>
    </message>
    <message>
        <source>%1: %2 lances passam do limite de %3 lances de um período.</source>
        <translation>%1: %2 moves are over the limit of %3 moves in a period.</translation>
    </message>
    <message>
        <source>%1 períodos passam do limite de %2 períodos de um lado.</source>
        <translation>%1 periods are over the limit of %2 periods for one side.</translation>
    </message>
</context>
<context>
    <name>zul::ArbiterCommands</name>
    <message>
        <source>Acertar tempo e lances das brancas...</source>
        <translation>Set White&apos;s time and moves...</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Acertar tempo e lances das pretas...</source>
        <translation>Set Black&apos;s time and moves...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Mais 2 minutos para as brancas</source>
        <translation>2 more minutes for White</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Mais 2 minutos para as pretas</source>
        <translation>2 more minutes for Black</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Desfazer o último lance</source>
        <translation>Undo the last move</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Tela cheia</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Salvar partida...</source>
        <translation>Save game...</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Árbitro</source>
        <translation>Arbiter</translation>
    </message>
    <message>
        <source>Correções do árbitro com o relógio em pausa</source>
        <translation>The arbiter&apos;s corrections while the clock is paused</translation>
    </message>
    <message>
        <source>Correção do árbitro</source>
        <translation>Arbiter&apos;s correction</translation>
    </message>
    <message>
        <source>Tempo das brancas (h:mm:ss):</source>
        <translation>White&apos;s time (h:mm:ss):</translation>
    </message>
    <message>
        <source>Tempo das pretas (h:mm:ss):</source>
        <translation>Black&apos;s time (h:mm:ss):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um tempo h:mm:ss (por exemplo 1:05:30).</source>
        <translation>&quot;%1&quot; is not an h:mm:ss time (for example 1:05:30).</translation>
    </message>
    <message>
        <source>Lances das brancas:</source>
        <translation>White&apos;s moves:</translation>
    </message>
    <message>
        <source>Lances das pretas:</source>
        <translation>Black&apos;s moves:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número de lances (de 0 a 999).</source>
        <translation>&quot;%1&quot; is not a number of moves (from 0 to 999).</translation>
    </message>
    <message>
        <source>Árbitro: brancas com %1 e %2 lances</source>
        <translation>Arbiter: White at %1 and %2 moves</translation>
    </message>
    <message>
        <source>Árbitro: pretas com %1 e %2 lances</source>
        <translation>Arbiter: Black at %1 and %2 moves</translation>
    </message>
    <message>
        <source>Árbitro: mais 2 minutos para as brancas</source>
        <translation>Arbiter: 2 more minutes for White</translation>
    </message>
    <message>
        <source>Árbitro: mais 2 minutos para as pretas</source>
        <translation>Arbiter: 2 more minutes for Black</translation>
    </message>
    <message>
        <source>Árbitro: último lance das brancas desfeito</source>
        <translation>Arbiter: White&apos;s last move undone</translation>
    </message>
    <message>
        <source>Árbitro: último lance das pretas desfeito</source>
        <translation>Arbiter: Black&apos;s last move undone</translation>
    </message>
    <message>
        <source>Salvar partida</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>A partida não pôde ser gravada em %1: %2</source>
        <translation>The game could not be written to %1: %2</translation>
    </message>
    <message>
        <source>partida de %1</source>
        <translation>game of %1</translation>
    </message>
    <message>
        <source>Partida PGN (*.pgn)</source>
        <translation>PGN game (*.pgn)</translation>
    </message>
    <message>
        <source>Tabela CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Salvar a partida?</source>
        <translation>Save the game?</translation>
    </message>
    <message>
        <source>Partida não salva</source>
        <translation>Game not saved</translation>
    </message>
</context>
<context>
    <name>zul::ClockOptions</name>
    <message>
        <source>Som a cada lance</source>
        <translation>Sound at each move</translation>
    </message>
    <message>
        <source>Aviso de pouco tempo</source>
        <translation>Low-time warning</translation>
    </message>
    <message>
        <source>Teclado dividido</source>
        <translation>Split keyboard</translation>
    </message>
    <message>
        <source>Qualquer tecla da metade esquerda do teclado aperta o botão da esquerda; da metade direita, o da direita</source>
        <translation>Any key of the keyboard&apos;s left half presses the left button; of the right half, the right one</translation>
    </message>
    <message>
        <source>Um sinal curto a cada lance</source>
        <translation>A short beep at each move</translation>
    </message>
    <message>
        <source>Um sinal e uma moldura no tempo quando o tempo de um lado fica abaixo de cada limite escolhido</source>
        <translation>A signal and a frame round the time when a side&apos;s time falls below each threshold chosen</translation>
    </message>
    <message>
        <source>Limites do aviso</source>
        <translation>Warning thresholds</translation>
    </message>
    <message>
        <source>Limites do aviso de pouco tempo</source>
        <translation>Thresholds of the low-time warning</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Tela cheia: as metades</source>
        <translation>Full screen: the halves</translation>
    </message>
    <message>
        <source>Brancas em cima, pretas embaixo</source>
        <translation>White above, Black below</translation>
    </message>
    <message>
        <source>Lado a lado, brancas à esquerda</source>
        <translation>Side by side, White on the left</translation>
    </message>
    <message>
        <source>Lado a lado, brancas à direita</source>
        <translation>Side by side, White on the right</translation>
    </message>
</context>
<context>
    <name>zul::CommandLine</name>
    <message>
        <source>Uso: %1 [opções]
</source>
        <translation>Usage: %1 [options]
</translation>
    </message>
    <message>
        <source>%1: calcula o seu novo rating FIDE depois de um torneio e traz um relógio de xadrez.

Opções:
  -h, --help                      mostra esta ajuda e sai
  -v, --version                   mostra a versão e sai
  --import-rating-list ARQUIVO    importa a lista de ratings FIDE (.zip, .txt ou .xml)
                                  baixada do site da FIDE, sem abrir janela; cada mês
                                  fica guardado ao lado dos outros
  --month AAAA-MM                 com --import-rating-list: o mês da lista, quando não
                                  se quer o que ela diz
  --remove-month AAAA-MM          remove um mês guardado
  --player-history ID             mostra o rating do jogador mês a mês (standard,
                                  rápido e blitz, com as partidas), em colunas
  --top FED                       mostra a lista dos melhores jogadores ativos da
                                  federação (all: de todas) no mês mais novo
  --kind standard|rapid|blitz     com --top: o ritmo (standard, se omitido)
  --limit N                       com --top: quantos jogadores (100, se omitido)
  --find-player TEXTO             procura na lista importada um ID FIDE ou um nome
                                  e mostra um jogador por linha, separado por tabulações
  --tournament-report ARQUIVO     mostra a variação de rating de cada jogador de um torneio,
                                  lida do relatório (arquivo TRF da FIDE), em colunas
                                  separadas por tabulação, e sai
  --norms ARQUIVO                 mostra a performance (Rp) e as normas de título (GM, IM,
                                  WGM, WIM) de cada jogador de um relatório TRF, em colunas
                                  separadas por tabulação, e sai
  --standings ARQUIVO             mostra a classificação final do torneio (arquivo TRF) com os
                                  desempates da FIDE, em colunas separadas por tabulação, e sai
  --tiebreaks LISTA               com --standings: os desempates, na ordem, separados por
                                  vírgula (BH-C1,SB,ARO); sem ela, os do arquivo ou os de praxe
  --rules 2024|2026               com --standings: o texto das regras de desempate da FIDE;
                                  sem ela, o que vigorava na data de início do torneio
  --pair ARQUIVO                  emparceira a próxima rodada do torneio (arquivo TRF) pelo
                                  sistema suíço holandês da FIDE: o número de pares, depois
                                  brancas e pretas por tabuleiro, o bye como &quot;N 0&quot;
  --check-pairings ARQUIVO        emparceira de novo cada rodada do arquivo e compara
  --generate ARQUIVO              grava um torneio aleatório emparceirado por este programa,
                                  com --players N, --rounds R e, se quiser, --seed S
  --export-trf ARQUIVO SAÍDA      grava o torneio do ARQUIVO (TRF) em SAÍDA, no leiaute
                                  TRF-2026, e sai; o que não se lê volta como estava
  --layout 2026|16                com --export-trf: o leiaute (2026, se omitido)

Com um ARQUIVO e nenhuma opção, abre a janela do torneio com um relatório (.trf)
ou a da lista de ratings, pronta para importar uma lista (.zip, .txt ou .xml).
</source>
        <translation>%1: works out your new FIDE rating after a tournament and brings a chess clock.

Options:
  -h, --help                      shows this help and exits
  -v, --version                   shows the version and exits
  --import-rating-list FILE       imports FIDE&apos;s rating list (.zip, .txt or .xml)
                                  downloaded from FIDE&apos;s site, without opening a window;
                                  each month is kept beside the others
  --month YYYY-MM                 with --import-rating-list: the list&apos;s month, when what
                                  it says is not wanted
  --remove-month YYYY-MM          removes a kept month
  --player-history ID             shows the player&apos;s rating month by month (standard,
                                  rapid and blitz, with the games), in columns
  --top FED                       shows the list of the federation&apos;s best active players
                                  (all: of every one) in the newest month
  --kind standard|rapid|blitz     with --top: the time control (standard if left out)
  --limit N                       with --top: how many players (100 if left out)
  --find-player TEXT              looks up a FIDE ID or a name in the imported list
                                  and shows one player a line, separated by tabs
  --tournament-report FILE        shows the rating change of each player of a tournament,
                                  read from the report (FIDE&apos;s TRF file), in columns
                                  separated by tabs, and exits
  --norms FILE                    shows the performance (Rp) and the title norms (GM, IM,
                                  WGM, WIM) of each player of a TRF report, in columns
                                  separated by tabs, and exits
  --standings FILE                shows the tournament&apos;s final standings (TRF file) with
                                  FIDE&apos;s tie-breaks, in columns separated by tabs, and exits
  --tiebreaks LIST                with --standings: the tie-breaks, in order, separated by
                                  commas (BH-C1,SB,ARO); without it, the file&apos;s or the usual
  --rules 2024|2026               with --standings: the text of FIDE&apos;s tie-break rules;
                                  without it, the one in force on the tournament&apos;s start date
  --pair FILE                     pairs the tournament&apos;s next round (TRF file) by FIDE&apos;s
                                  Dutch Swiss system: the number of pairs, then white and
                                  black by board, the bye as &quot;N 0&quot;
  --check-pairings FILE           pairs each round of the file again and compares
  --generate FILE                 writes a random tournament paired by this program,
                                  with --players N, --rounds R and, if wished, --seed S
  --export-trf FILE OUTPUT        writes the tournament of FILE (TRF) to OUTPUT, in the
                                  TRF-2026 layout, and exits; what is not read goes back as it was
  --layout 2026|16                with --export-trf: the layout (2026 if left out)

With a FILE and no option, opens the tournament&apos;s window with a report (.trf)
or the rating list&apos;s, ready to import a list (.zip, .txt or .xml).
</translation>
    </message>
    <message>
        <source>Veja &apos;%1 --help&apos;.
</source>
        <translation>See &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>%1: %2, linha %3: %4
</source>
        <translation>%1: %2, line %3: %4
</translation>
    </message>
    <message>
        <source>falta o arquivo depois de --%1</source>
        <translation>missing file after --%1</translation>
    </message>
    <message>
        <source>falta o arquivo depois de --norms</source>
        <translation>missing file after --norms</translation>
    </message>
    <message>
        <source>falta o arquivo depois de --standings</source>
        <translation>missing file after --standings</translation>
    </message>
    <message>
        <source>falta o arquivo depois de --export-trf</source>
        <translation>missing file after --export-trf</translation>
    </message>
    <message>
        <source>falta o leiaute (2026 ou 16) depois de --layout</source>
        <translation>missing layout (2026 or 16) after --layout</translation>
    </message>
    <message>
        <source>falta a lista de desempates depois de --tiebreaks</source>
        <translation>missing list of tie-breaks after --tiebreaks</translation>
    </message>
    <message>
        <source>falta o ano (2024 ou 2026) depois de --rules</source>
        <translation>missing year (2024 or 2026) after --rules</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--layout só vale com --export-trf</source>
        <translation>--layout only goes with --export-trf</translation>
    </message>
    <message>
        <source>falta o arquivo de saída: --export-trf ARQUIVO SAÍDA</source>
        <translation>missing output file: --export-trf FILE OUTPUT</translation>
    </message>
    <message>
        <source>argumento inesperado: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--export-trf não vai com outras opções</source>
        <translation>--export-trf goes with no other option</translation>
    </message>
    <message>
        <source>leiaute desconhecido: %1 (2026 ou 16)</source>
        <translation>unknown layout: %1 (2026 or 16)</translation>
    </message>
    <message>
        <source>use só uma de --import-rating-list, --find-player, --remove-month, --player-history, --top, --%1, --standings, --norms, --pair, --check-pairings e --generate</source>
        <translation>use only one of --import-rating-list, --find-player, --remove-month, --player-history, --top, --%1, --standings, --norms, --pair, --check-pairings and --generate</translation>
    </message>
    <message>
        <source>--tiebreaks só vale com --standings</source>
        <translation>--tiebreaks only goes with --standings</translation>
    </message>
    <message>
        <source>--rules só vale com --standings</source>
        <translation>--rules only goes with --standings</translation>
    </message>
    <message>
        <source>--month vai com --import-rating-list</source>
        <translation>--month goes with --import-rating-list</translation>
    </message>
    <message>
        <source>--kind e --limit vão com --top</source>
        <translation>--kind and --limit go with --top</translation>
    </message>
    <message>
        <source>--players, --rounds e --seed vão com --generate</source>
        <translation>--players, --rounds and --seed go with --generate</translation>
    </message>
    <message>
        <source>--generate pede --players e --rounds</source>
        <translation>--generate needs --players and --rounds</translation>
    </message>
</context>
<context>
    <name>zul::ControlField</name>
    <message>
        <source>Controle de tempo:</source>
        <translation>Time control:</translation>
    </message>
    <message>
        <source>Salvar...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Guarda o controle escrito com um nome seu</source>
        <translation>Keeps the control typed under a name of your own</translation>
    </message>
    <message>
        <source>Escolha um controle ou escreva um, por exemplo 40/5400+30:1800+30, e tecle Enter</source>
        <translation>Choose a control or type one, for example 40/5400+30:1800+30, and press Enter</translation>
    </message>
    <message>
        <source>Controle de tempo</source>
        <translation>Time control</translation>
    </message>
    <message>
        <source>Salvar controle de tempo</source>
        <translation>Save time control</translation>
    </message>
    <message>
        <source>Nome do controle %1:</source>
        <translation>Name of the control %1:</translation>
    </message>
    <message>
        <source>O controle não pôde ser guardado nas configurações.</source>
        <translation>The control could not be kept in the settings.</translation>
    </message>
    <message>
        <source>Renomear ou remover um controle seu</source>
        <translation>Rename or remove a control of your own</translation>
    </message>
    <message>
        <source>Controles seus</source>
        <translation>Your controls</translation>
    </message>
    <message>
        <source>Renomear o controle...</source>
        <translation>Rename the control...</translation>
    </message>
    <message>
        <source>Remover o controle</source>
        <translation>Remove the control</translation>
    </message>
    <message>
        <source>Renomear controle de tempo</source>
        <translation>Rename time control</translation>
    </message>
    <message>
        <source>Novo nome de &quot;%1&quot;:</source>
        <translation>New name for &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não pôde ser o novo nome: está vazio, já é o de outro controle ou não pôde ser guardado.</source>
        <translation>&quot;%1&quot; cannot be the new name: it is empty, another control already has it, or it could not be kept.</translation>
    </message>
    <message>
        <source>Remover o controle &quot;%1&quot; da lista?</source>
        <translation>Remove the control &quot;%1&quot; from the list?</translation>
    </message>
    <message>
        <source>O controle escrito, por extenso</source>
        <translation>The typed control, in words</translation>
    </message>
    <message>
        <source>&quot;%1&quot; é o nome de um controle do programa: escolha outro nome.</source>
        <translation>&quot;%1&quot; is the name of one of the program&apos;s controls: choose another name.</translation>
    </message>
</context>
<context>
    <name>zul::DateText</name>
    <message>
        <source>dd/MM/yyyy</source>
        <extracomment>The form of a date, in QDate&apos;s letters (d, dd, MMM, MMMM, yyyy): never one that reads as another date in the language&apos;s own order.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>dd/MM/yyyy HH:mm</source>
        <extracomment>The form of a date with its time, in QDateTime&apos;s letters.</extracomment>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>zul::DesktopRequired</name>
    <message>
        <source>%1 precisa de uma área de trabalho gráfica (X11 ou Wayland), e nenhuma foi encontrada.
</source>
        <translation>%1 needs a graphical desktop (X11 or Wayland), and none was found.
</translation>
    </message>
</context>
<context>
    <name>zul::FileRoutes</name>
    <message>
        <source>Solte um arquivo de cada vez.</source>
        <translation>Drop one file at a time.</translation>
    </message>
    <message>
        <source>Não foi possível ler %1.</source>
        <translation>%1 could not be read.</translation>
    </message>
</context>
<context>
    <name>zul::HallView</name>
    <message>
        <source>BANDEIRA CAÍDA: as brancas perderam por tempo</source>
        <translation>FLAG FALLEN: White lost on time</translation>
    </message>
    <message>
        <source>BANDEIRA CAÍDA: as pretas perderam por tempo</source>
        <translation>FLAG FALLEN: Black lost on time</translation>
    </message>
    <message>
        <source>▶ Vez das brancas</source>
        <translation>▶ White to move</translation>
    </message>
    <message>
        <source>▶ Vez das pretas</source>
        <translation>▶ Black to move</translation>
    </message>
    <message>
        <source>Brancas</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Pretas</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>PAUSA: vez das brancas</source>
        <translation>PAUSED: White to move</translation>
    </message>
    <message>
        <source>PAUSA: vez das pretas</source>
        <translation>PAUSED: Black to move</translation>
    </message>
    <message>
        <source>PAUSA</source>
        <translation>PAUSED</translation>
    </message>
</context>
<context>
    <name>zul::HandedFile</name>
    <message>
        <source>%1 não é um relatório de torneio (TRF) nem uma lista de ratings FIDE: nada foi aberto.</source>
        <translation>%1 is neither a tournament report (TRF) nor a FIDE rating list: nothing was opened.</translation>
    </message>
</context>
<context>
    <name>zul::HistoryCommands</name>
    <message>
        <source>%1: nenhuma lista de ratings FIDE importada (use --import-rating-list ARQUIVO)
</source>
        <translation>%1: no FIDE rating list imported (use --import-rating-list FILE)
</translation>
    </message>
    <message>
        <source>%1: o banco de dados da lista de ratings não pode ser lido agora (%2): %3
</source>
        <translation>%1: the rating list&apos;s database cannot be read now (%2): %3
</translation>
    </message>
    <message>
        <source>%1: o banco de dados da lista de ratings está danificado ou ilegível (%2): %3; importe a lista de novo (--import-rating-list ARQUIVO): o arquivo danificado será guardado ao lado
</source>
        <translation>%1: the rating list&apos;s database is damaged or unreadable (%2): %3; import the list again (--import-rating-list FILE): the damaged file will be kept beside it
</translation>
    </message>
    <message>
        <source>%1: ID FIDE não encontrado na lista: %2
</source>
        <translation>%1: FIDE ID not found in the list: %2
</translation>
    </message>
    <message>
        <source>--kind aceita standard, rapid ou blitz, não %1</source>
        <translation>--kind takes standard, rapid or blitz, not %1</translation>
    </message>
    <message>
        <source>--limit espera um número positivo, não %1</source>
        <translation>--limit expects a positive number, not %1</translation>
    </message>
    <message>
        <source>%1: nenhum jogador ativo com rating de %2 da federação %3
</source>
        <translation>%1: no active player with a %2 rating in federation %3
</translation>
    </message>
    <message>
        <source>mês %1 removido da lista
</source>
        <translation>month %1 removed from the list
</translation>
    </message>
</context>
<context>
    <name>zul::NormsCommands</name>
    <message>
        <source>%1: %2, linha %3: %4
</source>
        <translation>%1: %2, line %3: %4
</translation>
    </message>
</context>
<context>
    <name>zul::PairingCommands</name>
    <message>
        <source>não se abre: %1</source>
        <translation>cannot be opened: %1</translation>
    </message>
    <message>
        <source>o arquivo passa de 64 MB.</source>
        <translation>the file is larger than 64 MB.</translation>
    </message>
    <message>
        <source>bye %1</source>
        <translation>bye %1</translation>
    </message>
    <message>
        <source>rodada %1
</source>
        <translation>round %1
</translation>
    </message>
    <message>
        <source>  no arquivo: %1
</source>
        <translation>  in the file: %1
</translation>
    </message>
    <message>
        <source>  pelas regras: %1
</source>
        <translation>  by the rules: %1
</translation>
    </message>
    <message>
        <source>--players pede um número de 2 a 9999 (as colunas do número inicial).</source>
        <translation>--players takes a number from 2 to 9999 (the starting rank&apos;s columns).</translation>
    </message>
    <message>
        <source>--rounds pede um número de 1 a 120.</source>
        <translation>--rounds takes a number from 1 to 120.</translation>
    </message>
    <message>
        <source>--seed pede um número inteiro.</source>
        <translation>--seed takes a whole number.</translation>
    </message>
    <message>
        <source>não se grava: %1</source>
        <translation>cannot be written: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rodada(s), todas como as regras as dão
</source>
        <translation>
            <numerusform>%n round, as the rules give it
</numerusform>
            <numerusform>%n rounds, all as the rules give them
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::PrintPreview</name>
    <message>
        <source>Visualizar impressão - %1</source>
        <translation>Print preview - %1</translation>
    </message>
</context>
<context>
    <name>zul::QtMessageBoxes</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>zul::RatingListCommands</name>
    <message>
        <source>mês desconhecido</source>
        <translation>unknown month</translation>
    </message>
    <message>
        <source>importando: %1%, %2 linhas lidas</source>
        <translation>importing: %1%, %2 lines read</translation>
    </message>
    <message>
        <source>, faltam cerca de %1 s</source>
        <translation>, about %1 s left</translation>
    </message>
    <message>
        <source>linha %1 ignorada: %2
</source>
        <translation>line %1 skipped: %2
</translation>
    </message>
    <message>
        <source>... e mais %1 linhas ignoradas
</source>
        <translation>... and %1 more lines skipped
</translation>
    </message>
    <message>
        <source>; a lista anterior continua valendo</source>
        <translation>; the previous list still stands</translation>
    </message>
    <message>
        <source>%1: a lista não diz o seu mês: %2 foi tirado da data do arquivo; se não for esse, importe-a de novo com --month AAAA-MM
</source>
        <translation>%1: the list does not say its month: %2 was taken from the file&apos;s date; if that is not it, import it again with --month YYYY-MM
</translation>
    </message>
    <message>
        <source>lista importada em %1 s: %2 jogadores, %3 com rating, %4; %5 linhas ignoradas
</source>
        <translation>list imported in %1 s: %2 players, %3 rated, %4; %5 lines skipped
</translation>
    </message>
</context>
<context>
    <name>zul::Relog</name>
    <message>
        <source>Botão das brancas</source>
        <translation>White&apos;s button</translation>
    </message>
    <message>
        <source>Botão das pretas</source>
        <translation>Black&apos;s button</translation>
    </message>
    <message>
        <source>Tempo das brancas</source>
        <translation>White&apos;s time</translation>
    </message>
    <message>
        <source>Tempo das pretas</source>
        <translation>Black&apos;s time</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Desliga</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Minutos das brancas</source>
        <translation>White&apos;s minutes</translation>
    </message>
    <message>
        <source>Minutos das pretas</source>
        <translation>Black&apos;s minutes</translation>
    </message>
    <message>
        <source>Bônus por lance das brancas</source>
        <translation>White&apos;s bonus per move</translation>
    </message>
    <message>
        <source>Bônus por lance das pretas</source>
        <translation>Black&apos;s bonus per move</translation>
    </message>
    <message>
        <source>Em segundos</source>
        <translation>In seconds</translation>
    </message>
    <message>
        <source>Relógio ZUL - Orvendal</source>
        <translation>ZUL Clock - Orvendal</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Liga / Desliga</source>
        <translation>On / Off</translation>
    </message>
    <message>
        <source>Incrementar</source>
        <translation>Increment</translation>
    </message>
    <message>
        <source>Decrementar</source>
        <translation>Decrement</translation>
    </message>
    <message>
        <source>Sinal sonoro quando tempo esgotar</source>
        <translation>Sound a signal when time runs out</translation>
    </message>
    <message>
        <source>Bônus/lance para  Brancas:</source>
        <translation>Bonus/move for  White:</translation>
    </message>
    <message>
        <source>Bônus/lance para Pretas:</source>
        <translation>Bonus/move for Black:</translation>
    </message>
    <message>
        <source>As brancas perderam por tempo</source>
        <translation>White lost on time</translation>
    </message>
    <message>
        <source>As pretas perderam por tempo</source>
        <translation>Black lost on time</translation>
    </message>
    <message>
        <source>Alerta sonoro</source>
        <translation>Sound alert</translation>
    </message>
    <message>
        <source>Liga o relógio</source>
        <translation>Switches the clock on</translation>
    </message>
    <message>
        <source>Desliga o relógio</source>
        <translation>Switches the clock off</translation>
    </message>
</context>
<context>
    <name>zul::StandingsCommands</name>
    <message>
        <source>%1: --rules quer o ano do texto das regras de desempate: 2024 ou 2026, não %2
</source>
        <translation>%1: --rules wants the year of the tie-break rules&apos; text: 2024 or 2026, not %2
</translation>
    </message>
    <message>
        <source>%1: desempate desconhecido: %2
Os conhecidos: %3
Um modificador vem depois de &quot;-&quot; ou &quot;/&quot;: C1 corta o menor valor, M1 o menor e o maior.
</source>
        <translation>%1: unknown tie-break: %2
The known ones: %3
A modifier comes after &quot;-&quot; or &quot;/&quot;: C1 cuts the lowest value, M1 the lowest and the highest.
</translation>
    </message>
    <message>
        <source>%1: %2, linha %3: %4
</source>
        <translation>%1: %2, line %3: %4
</translation>
    </message>
    <message>
        <source>%1: --tiebreaks quer ao menos um desempate; sem a opção, valem os do arquivo ou os de praxe.
Os conhecidos: %2
</source>
        <translation>%1: --tiebreaks wants at least one tie-break; without the option, the file&apos;s or the usual ones apply.
Known: %2
</translation>
    </message>
    <message>
        <source>%1: desempate repetido, contado uma vez, no primeiro lugar: %2
</source>
        <translation>%1: a tie-break named twice, counted once, in its first place: %2
</translation>
    </message>
</context>
<context>
    <name>zul::TextPages</name>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>zul::TournamentPanel</name>
    <message>
        <source>Ir ao controle de tempo</source>
        <translation>Go to the time control</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Lances das brancas</source>
        <translation>White&apos;s moves</translation>
    </message>
    <message>
        <source>Lances das pretas</source>
        <translation>Black&apos;s moves</translation>
    </message>
    <message>
        <source>Período das brancas</source>
        <translation>White&apos;s period</translation>
    </message>
    <message>
        <source>Período das pretas</source>
        <translation>Black&apos;s period</translation>
    </message>
    <message>
        <source>Retardo das brancas</source>
        <translation>White&apos;s delay</translation>
    </message>
    <message>
        <source>Retardo das pretas</source>
        <translation>Black&apos;s delay</translation>
    </message>
    <message>
        <source>Lances: %1</source>
        <translation>Moves: %1</translation>
    </message>
    <message>
        <source>Período %1 de %2</source>
        <translation>Period %1 of %2</translation>
    </message>
    <message>
        <source>As brancas perderam por tempo</source>
        <translation>White lost on time</translation>
    </message>
    <message>
        <source>As pretas perderam por tempo</source>
        <translation>Black lost on time</translation>
    </message>
    <message>
        <source>Alerta sonoro</source>
        <translation>Sound alert</translation>
    </message>
    <message>
        <source>Retardo: %1 s</source>
        <translation>Delay: %1 s</translation>
    </message>
    <message>
        <source>Encerrar a partida?</source>
        <translation>End the game?</translation>
    </message>
    <message>
        <source>Partida em andamento</source>
        <translation>Game in progress</translation>
    </message>
</context>
<context>
    <name>zul::TrfCommands</name>
    <message>
        <source>%1: %2, linha %3: %4
</source>
        <translation>%1: %2, line %3: %4
</translation>
    </message>
    <message>
        <source>%1: %2: gravado com essas linhas como estavam; lido de novo, dá os mesmos problemas.
</source>
        <translation>%1: %2: written with those lines as they were; read again, it gives the same problems.
</translation>
    </message>
    <message>
        <source>%1: %2, %3, em %4
</source>
        <translation>%1: %2, %3, in %4
</translation>
    </message>
    <message numerus="yes">
        <source>%n jogador(es)</source>
        <translation>
            <numerusform>%n player</numerusform>
            <numerusform>%n players</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rodada(s)</source>
        <translation>
            <numerusform>%n round</numerusform>
            <numerusform>%n rounds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::UserSettingsStore</name>
    <message>
        <source>a pasta de &quot;%1&quot; não pôde ser criada</source>
        <translation>the folder of &quot;%1&quot; could not be created</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um arquivo comum</source>
        <translation>&quot;%1&quot; is not a regular file</translation>
    </message>
    <message>
        <source>uma pasta está no lugar da trava de &quot;%1&quot;</source>
        <translation>a folder stands where the lock of &quot;%1&quot; goes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; está travado por outro programa</source>
        <translation>&quot;%1&quot; is locked by another program</translation>
    </message>
    <message>
        <source>a trava de &quot;%1&quot; não pôde ser criada</source>
        <translation>the lock of &quot;%1&quot; could not be created</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não pôde ser lido</source>
        <translation>&quot;%1&quot; could not be read</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não pôde ser gravado (%2)</source>
        <translation>&quot;%1&quot; could not be written (%2)</translation>
    </message>
</context>
<context>
    <name>zul::fide::GameCells</name>
    <message>
        <source>Rating vazio: a partida fica fora do cálculo.</source>
        <translation>Empty rating: the game is left out of the calculation.</translation>
    </message>
    <message>
        <source>Rating longo demais: a partida fica fora do cálculo.</source>
        <translation>Rating too long: the game is left out of the calculation.</translation>
    </message>
    <message>
        <source>Rating ilegível (use só algarismos): a partida fica fora do cálculo.</source>
        <translation>Unreadable rating (use digits only): the game is left out of the calculation.</translation>
    </message>
    <message>
        <source>Rating abaixo de %1, o menor rating FIDE desde 2024: a partida fica fora do cálculo.</source>
        <translation>Rating below %1, the lowest FIDE rating since 2024: the game is left out of the calculation.</translation>
    </message>
    <message>
        <source>Resultado vazio: a partida fica fora do cálculo.</source>
        <translation>Empty result: the game is left out of the calculation.</translation>
    </message>
    <message>
        <source>Resultado longo demais: a partida fica fora do cálculo.</source>
        <translation>Result too long: the game is left out of the calculation.</translation>
    </message>
    <message>
        <source>Resultado ilegível (use 1, ½ ou 0): a partida fica fora do cálculo.</source>
        <translation>Unreadable result (use 1, ½ or 0): the game is left out of the calculation.</translation>
    </message>
</context>
<context>
    <name>zul::fide::GamesTable</name>
    <message>
        <source>Rating do adversário</source>
        <translation>Opponent&apos;s rating</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>K × (R − E)</source>
        <translation>K × (R − E)</translation>
    </message>
</context>
<context>
    <name>zul::fide::ListLookup</name>
    <message>
        <source>%1 (%2), da lista FIDE%3</source>
        <translation>%1 (%2), from the FIDE list%3</translation>
    </message>
    <message>
        <source>ID FIDE:</source>
        <translation>FIDE ID:</translation>
    </message>
    <message>
        <source>O ID FIDE do jogador: preenche o rating e o K da lista de ratings importada</source>
        <translation>The player&apos;s FIDE ID: fills in the rating and the K from the imported rating list</translation>
    </message>
    <message>
        <source>ID não encontrado na lista importada.</source>
        <translation>ID not found in the imported list.</translation>
    </message>
    <message>
        <source>rating %1</source>
        <translation>rating %1</translation>
    </message>
    <message>
        <source>sem rating</source>
        <translation>unrated</translation>
    </message>
    <message>
        <source>, K %1</source>
        <translation>, K %1</translation>
    </message>
    <message>
        <source>Da lista FIDE%1: %2 (%3), %4</source>
        <translation>From the FIDE list%1: %2 (%3), %4</translation>
    </message>
    <message>
        <source>I&amp;D FIDE:</source>
        <translation>FIDE I&amp;D:</translation>
    </message>
</context>
<context>
    <name>zul::fide::ResultsPanel</name>
    <message>
        <source>Variação do rating</source>
        <translation>Rating change</translation>
    </message>
    <message>
        <source>Pontos:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Pontos esperados:</source>
        <translation>Expected points:</translation>
    </message>
    <message>
        <source>Soma de (R − E):</source>
        <translation>Sum of (R − E):</translation>
    </message>
    <message>
        <source>K usado:</source>
        <translation>K used:</translation>
    </message>
    <message>
        <source>K × soma:</source>
        <translation>K × sum:</translation>
    </message>
    <message>
        <source>Variação:</source>
        <translation>Change:</translation>
    </message>
    <message>
        <source>Novo rating:</source>
        <translation>New rating:</translation>
    </message>
    <message>
        <source>Primeiro rating</source>
        <translation>First rating</translation>
    </message>
    <message>
        <source>Ra (com 2 empates contra 1800):</source>
        <translation>Ra (with 2 draws against 1800):</translation>
    </message>
    <message>
        <source>p:</source>
        <translation>p:</translation>
    </message>
    <message>
        <source>dp:</source>
        <translation>dp:</translation>
    </message>
    <message>
        <source>Primeiro rating:</source>
        <translation>First rating:</translation>
    </message>
    <message>
        <source>Nenhuma partida completa na tabela.</source>
        <translation>No complete game in the table.</translation>
    </message>
    <message>
        <source>Calculado com %1 partida%2.</source>
        <translation>Worked out from %1 game%2.</translation>
    </message>
    <message>
        <source>%1 (reduzido de %2)</source>
        <translation>%1 (reduced from %2)</translation>
    </message>
    <message>
        <source> K reduzido para %1: %2 partidas × %3 passariam de %4.</source>
        <translation> K reduced to %1: %2 games × %3 would exceed %4.</translation>
    </message>
    <message>
        <source> Diferenças acima de 400 contam como 400 (abaixo de 2650).</source>
        <translation> Differences above 400 count as 400 (below 2650).</translation>
    </message>
    <message>
        <source>Sem primeiro rating: são necessárias ao menos %1 partidas contra adversários com rating (há %2).</source>
        <translation>No first rating: at least %1 games against rated opponents are needed (there are %2).</translation>
    </message>
    <message>
        <source>Sem primeiro rating: com zero pontos, as partidas não contam.</source>
        <translation>No first rating: with zero points, the games do not count.</translation>
    </message>
    <message>
        <source>Sem primeiro rating: o resultado, %1, fica abaixo de %2 e não é publicado.</source>
        <translation>No first rating: the result, %1, is below %2 and is not published.</translation>
    </message>
    <message>
        <source>Primeiro rating com %1 partidas.</source>
        <translation>First rating from %1 games.</translation>
    </message>
    <message>
        <source> Limitado ao máximo de %1.</source>
        <translation> Capped at the maximum of %1.</translation>
    </message>
</context>
<context>
    <name>zul::frmAbout</name>
    <message>
        <source>Sobre Rating ZUL</source>
        <translation>About Rating ZUL</translation>
    </message>
    <message>
        <source>Este aplicativo calcula o seu novo rating FIDE baseado em seu rating anterior e a sua atuação em determinado torneio. Ou o seu rating inicial caso ainda não o tenha, desde que já tenha disputado um mínimo de 16 partidas com adversários que possuem rating FIDE. Ainda oferece a ferramenta de um moderno relógio de xadrez digital.</source>
        <translation>This application works out your new FIDE rating from your previous rating and your performance in a tournament. Or your first rating if you have none yet, provided you have played at least 16 games against opponents with a FIDE rating. It also offers a modern digital chess clock.</translation>
    </message>
    <message>
        <source>ZUL - Orvendal</source>
        <translation>ZUL - Orvendal</translation>
    </message>
    <message>
        <source>Programa livre, feito pela equipe do Rating ZUL para os enxadristas e os organizadores de torneios.</source>
        <translation>Free software, made by the Rating ZUL team for chess players and tournament organisers.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>Versão </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>System Information Is Unavailable At This Time</translation>
    </message>
</context>
<context>
    <name>zul::frmFide</name>
    <message>
        <source>fora do cálculo</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>Regras FIDE atuais - Rating ZUL</source>
        <translation>FIDE&apos;s current rules - Rating ZUL</translation>
    </message>
    <message>
        <source>&amp;Rating FIDE atual:</source>
        <translation>Current FIDE &amp;rating:</translation>
    </message>
    <message>
        <source>&amp;Sem rating FIDE</source>
        <translation>&amp;No FIDE rating</translation>
    </message>
    <message>
        <source>Fator K:</source>
        <translation>K factor:</translation>
    </message>
    <message>
        <source>&amp;40: menos de 30 partidas com rating concluídas, ou menos de 18 anos e rating abaixo de 2300</source>
        <translation>&amp;40: fewer than 30 rated games completed, or under 18 years old with a rating below 2300</translation>
    </message>
    <message>
        <source>&amp;20: rating abaixo de 2400</source>
        <translation>&amp;20: rating below 2400</translation>
    </message>
    <message>
        <source>1&amp;0: já alcançou 2400</source>
        <translation>1&amp;0: has reached 2400</translation>
    </message>
    <message>
        <source>&amp;Partidas:</source>
        <translation>&amp;Games:</translation>
    </message>
    <message>
        <source>&amp;Adicionar partida</source>
        <translation>&amp;Add game</translation>
    </message>
    <message>
        <source>R&amp;emover partida</source>
        <translation>R&amp;emove game</translation>
    </message>
    <message>
        <source>Situação:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copia o cálculo inteiro como texto</source>
        <translation>Copies the whole calculation as text</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source> (limitada)</source>
        <translation> (capped)</translation>
    </message>
    <message>
        <source>Digite o rating FIDE atual, ou marque &quot;Sem rating FIDE&quot;.</source>
        <translation>Type the current FIDE rating, or tick &quot;No FIDE rating&quot;.</translation>
    </message>
    <message>
        <source> 1 linha fora do cálculo (marcada).</source>
        <translation> 1 row left out of the calculation (marked).</translation>
    </message>
    <message>
        <source> %1 linhas fora do cálculo (marcadas).</source>
        <translation> %1 rows left out of the calculation (marked).</translation>
    </message>
    <message>
        <source>	Fator K: %1</source>
        <translation>	K factor: %1</translation>
    </message>
    <message>
        <source>Partida	</source>
        <translation>Game	</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>Pr&amp;int...</translation>
    </message>
    <message>
        <source>Imprime o cálculo inteiro, visto antes</source>
        <translation>Prints the whole calculation, previewed first</translation>
    </message>
</context>
<context>
    <name>zul::frmMain</name>
    <message>
        <source>Bem-vindo ao Rating ZUL.</source>
        <translation>Welcome to Rating ZUL.</translation>
    </message>
    <message>
        <source>Rating ZUL - Orvendal</source>
        <translation>Rating ZUL - Orvendal</translation>
    </message>
    <message>
        <source>Rating anterior:</source>
        <translation>Previous rating:</translation>
    </message>
    <message>
        <source>Seu rating antigo</source>
        <translation>Your old rating</translation>
    </message>
    <message>
        <source>Não tenho</source>
        <translation>I have none</translation>
    </message>
    <message>
        <source>Seu primeiro rating</source>
        <translation>Your first rating</translation>
    </message>
    <message>
        <source>Quantidade de jogos:</source>
        <translation>Number of games:</translation>
    </message>
    <message>
        <source>Total de jogos</source>
        <translation>Total of games</translation>
    </message>
    <message>
        <source>Pontos ganhos:</source>
        <translation>Points scored:</translation>
    </message>
    <message>
        <source>Total de pontos</source>
        <translation>Total of points</translation>
    </message>
    <message>
        <source>Lista dos ratings dos adversários</source>
        <translation>List of the opponents&apos; ratings</translation>
    </message>
    <message>
        <source>Limpar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Limpa ratings dos adversários</source>
        <translation>Clears the opponents&apos; ratings</translation>
    </message>
    <message>
        <source>Média dos ratings:</source>
        <translation>Average rating:</translation>
    </message>
    <message>
        <source>Média dos ratings dos adversários</source>
        <translation>Average of the opponents&apos; ratings</translation>
    </message>
    <message>
        <source>Calcular média</source>
        <translation>Work out average</translation>
    </message>
    <message>
        <source>Novo rating:</source>
        <translation>New rating:</translation>
    </message>
    <message>
        <source>Seu novo rating</source>
        <translation>Your new rating</translation>
    </message>
    <message>
        <source>Calcular rating</source>
        <translation>Work out rating</translation>
    </message>
    <message>
        <source>Rating anterior pronto</source>
        <translation>Previous rating ready</translation>
    </message>
    <message>
        <source>Quantidade de jogos pronta</source>
        <translation>Number of games ready</translation>
    </message>
    <message>
        <source>Pontos ganhos prontos</source>
        <translation>Points scored ready</translation>
    </message>
    <message>
        <source>Média dos ratings pronta</source>
        <translation>Average rating ready</translation>
    </message>
    <message>
        <source>&amp;Opções</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Relógio</source>
        <translation>&amp;Clock</translation>
    </message>
    <message>
        <source>Regras &amp;FIDE atuais...</source>
        <translation>Current &amp;FIDE rules...</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Digite o seu rating atual, ou clique em &apos;Não tenho&apos;.</source>
        <translation>Type your current rating, or click &apos;I have none&apos;.</translation>
    </message>
    <message>
        <source>Clique aqui se ainda não possui rating.</source>
        <translation>Click here if you have no rating yet.</translation>
    </message>
    <message>
        <source>Digite o total de partidas jogadas. Mínimo 16 para primeiro rating.</source>
        <translation>Type the number of games played. At least 16 for a first rating.</translation>
    </message>
    <message>
        <source>Total de pontos obtidos: 1=Vitória, 0.5=Empate, 0=Derrota.</source>
        <translation>Total of points scored: 1=Win, 0.5=Draw, 0=Loss.</translation>
    </message>
    <message>
        <source>Digite o rating dos adversários, ou preencha campo &apos;Média dos ratings&apos;.</source>
        <translation>Type the opponents&apos; ratings, or fill in &apos;Average rating&apos;.</translation>
    </message>
    <message>
        <source>Zera a lista de ratings dos adversários.</source>
        <translation>Clears the list of the opponents&apos; ratings.</translation>
    </message>
    <message>
        <source>Digite a média dos ratings dos adversários, ou clique em &apos;Calcular média&apos;.</source>
        <translation>Type the opponents&apos; average rating, or click &apos;Work out average&apos;.</translation>
    </message>
    <message>
        <source>Calcula a média dos ratings da lista de ratings dos adversários.</source>
        <translation>Works out the average of the list of the opponents&apos; ratings.</translation>
    </message>
    <message>
        <source>Clique em &apos;Calcular rating&apos; para obter o seu novo rating.</source>
        <translation>Click &apos;Work out rating&apos; to get your new rating.</translation>
    </message>
    <message>
        <source>Calcula o seu novo rating.</source>
        <translation>Works out your new rating.</translation>
    </message>
    <message>
        <source>Menu de opções.</source>
        <translation>Options menu.</translation>
    </message>
    <message>
        <source>Aguarde a próxima versão!</source>
        <translation>Wait for the next version!</translation>
    </message>
    <message>
        <source>Rating do adversário</source>
        <translation>Opponent&apos;s rating</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;Atalhos de teclado</source>
        <translation>&amp;Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Menu de ajuda.</source>
        <translation>Help menu.</translation>
    </message>
    <message>
        <source>Adversário</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>&amp;Torneio (arquivo TRF)...</source>
        <translation>&amp;Tournament (TRF file)...</translation>
    </message>
    <message>
        <source>As configurações não foram gravadas: %1.</source>
        <translation>The settings were not saved: %1.</translation>
    </message>
    <message>
        <source>&amp;Lista de ratings FIDE...</source>
        <translation>FIDE &amp;rating list...</translation>
    </message>
</context>
<context>
    <name>zul::frmManual</name>
    <message>
        <source>Manual - Rating ZUL</source>
        <translation>Manual - Rating ZUL</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>zul::frmRatingList</name>
    <message>
        <source>Importar lista de ratings FIDE</source>
        <translation>Import FIDE rating list</translation>
    </message>
    <message>
        <source>Listas de ratings FIDE (*.zip *.txt *.xml);;Todos os arquivos (*)</source>
        <translation>FIDE rating lists (*.zip *.txt *.xml);;All files (*)</translation>
    </message>
    <message>
        <source>Lista de ratings FIDE - Rating ZUL</source>
        <translation>FIDE rating list - Rating ZUL</translation>
    </message>
    <message>
        <source>Lista carregada</source>
        <translation>Loaded list</translation>
    </message>
    <message>
        <source>&amp;Importar lista...</source>
        <translation>&amp;Import list...</translation>
    </message>
    <message>
        <source>Importa a lista baixada do site da FIDE: o .zip, ou o .txt ou .xml de dentro dele</source>
        <translation>Imports the list downloaded from FIDE&apos;s website: the .zip, or the .txt or .xml inside it</translation>
    </message>
    <message>
        <source>Progresso da importação</source>
        <translation>Import progress</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Procurar (ID FIDE ou nome):</source>
        <translation>&amp;Search (FIDE ID or name):</translation>
    </message>
    <message>
        <source>por exemplo 1503014, carlsen, &quot;Carlsen, M&quot; ou magnus carlsen</source>
        <translation>for example 1503014, carlsen, &quot;Carlsen, M&quot; or magnus carlsen</translation>
    </message>
    <message>
        <source>Procurar (ID FIDE ou nome):</source>
        <translation>Search (FIDE ID or name):</translation>
    </message>
    <message>
        <source>Jogadores encontrados</source>
        <translation>Players found</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Nenhuma lista importada. Baixe a lista do site da FIDE (players_list.zip) e importe-a.</source>
        <translation>No list imported. Download the list from FIDE&apos;s website (players_list.zip) and import it.</translation>
    </message>
    <message>
        <source>Lista de %1: %2 jogadores, %3 com rating. Importada em %4, de %5.</source>
        <translation>List of %1: %2 players, %3 rated. Imported on %4, from %5.</translation>
    </message>
    <message>
        <source>mês desconhecido</source>
        <translation>unknown month</translation>
    </message>
    <message>
        <source>Importando %1...</source>
        <translation>Importing %1...</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>%1 linhas lidas</source>
        <translation>%1 lines read</translation>
    </message>
    <message>
        <source>%1 linhas lidas; montando o índice de nomes</source>
        <translation>%1 lines read; building the name index</translation>
    </message>
    <message>
        <source>, faltam cerca de %1 s</source>
        <translation>, about %1 s left</translation>
    </message>
    <message>
        <source>Lista importada em %1 s: %2 jogadores.</source>
        <translation>List imported in %1 s: %2 players.</translation>
    </message>
    <message>
        <source>Importação cancelada; a lista anterior continua valendo.</source>
        <translation>Import cancelled; the previous list is still in use.</translation>
    </message>
    <message>
        <source>A lista não foi importada: %1. A lista anterior continua valendo.</source>
        <translation>The list was not imported: %1. The previous list is still in use.</translation>
    </message>
    <message>
        <source>linha %1 (%2)</source>
        <translation>line %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n linha(s) ilegível(is) ignorada(s): %1%2</source>
        <translation>
            <numerusform>%n unreadable line skipped: %1%2</numerusform>
            <numerusform>%n unreadable lines skipped: %1%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Nenhuma lista importada.</source>
        <translation>No list imported.</translation>
    </message>
    <message>
        <source>Nenhum jogador encontrado.</source>
        <translation>No player found.</translation>
    </message>
    <message>
        <source>1 jogador encontrado.</source>
        <translation>1 player found.</translation>
    </message>
    <message>
        <source>%1 jogadores encontrados.</source>
        <translation>%1 players found.</translation>
    </message>
    <message>
        <source>Importação cancelada.</source>
        <translation>Import cancelled.</translation>
    </message>
    <message>
        <source>A lista não foi importada: %1.</source>
        <translation>The list was not imported: %1.</translation>
    </message>
    <message>
        <source>Procurar, histórico e listas</source>
        <translation>Search, history and lists</translation>
    </message>
    <message>
        <source>Abas anteriores</source>
        <translation>Previous tabs</translation>
    </message>
    <message>
        <source>Abas seguintes</source>
        <translation>Next tabs</translation>
    </message>
    <message>
        <source>&amp;Busca</source>
        <translation>Fin&amp;d</translation>
    </message>
    <message>
        <source>&amp;Histórico</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>&amp;Listas</source>
        <translation>&amp;Lists</translation>
    </message>
    <message>
        <source>O banco de dados da lista está danificado ou ilegível (%1). Importe a lista de novo.</source>
        <translation>The list&apos;s database is damaged or unreadable (%1). Import the list again.</translation>
    </message>
    <message>
        <source>%1 meses guardados.</source>
        <translation>%1 months kept.</translation>
    </message>
    <message>
        <source>Remover mês</source>
        <translation>Remove month</translation>
    </message>
    <message>
        <source>Para remover o mês %1 da lista, escreva-o (AAAA-MM):</source>
        <translation>To remove the month %1 from the list, type it (YYYY-MM):</translation>
    </message>
    <message>
        <source>Mês %1 removido.</source>
        <translation>Month %1 removed.</translation>
    </message>
    <message>
        <source>O mês %1 não foi removido: %2</source>
        <translation>The month %1 was not removed: %2</translation>
    </message>
    <message>
        <source>Mês da lista</source>
        <translation>The list&apos;s month</translation>
    </message>
    <message>
        <source>Mês desta lista (AAAA-MM); importar um mês já guardado o substitui:</source>
        <translation>This list&apos;s month (YYYY-MM); importing a month already kept replaces it:</translation>
    </message>
    <message>
        <source>O banco de dados da lista está danificado ou ilegível: importe a lista de novo.</source>
        <translation>The list&apos;s database is damaged or unreadable: import the list again.</translation>
    </message>
    <message>
        <source>Uma lista já está sendo importada; %1 não foi aberto.</source>
        <translation>A list is being imported already; %1 was not opened.</translation>
    </message>
    <message>
        <source>Importar a lista de ratings FIDE de %1?

A lista atual continua valendo até a nova estar completa.</source>
        <translation>Import the FIDE rating list from %1?

The current list stays in use until the new one is complete.</translation>
    </message>
    <message>
        <source>Importar a lista de ratings FIDE de %1 (%2)?

A lista atual continua valendo até a nova estar completa.</source>
        <translation>Import the FIDE rating list of %1 (%2)?

The current list stays in use until the new one is complete.</translation>
    </message>
    <message>
        <source>%1 é um relatório de torneio, não uma lista de ratings. Para abri-lo, solte-o na janela principal ou na do torneio.</source>
        <translation>%1 is a tournament report, not a rating list. To open it, drop it on the main window or the tournament window.</translation>
    </message>
    <message>
        <source>%1 não é uma lista de ratings FIDE (.zip, .txt ou .xml): nada foi importado.</source>
        <translation>%1 is not a FIDE rating list (.zip, .txt or .xml): nothing was imported.</translation>
    </message>
    <message>
        <source>O banco de dados da lista não pode ser lido agora: %1.</source>
        <translation>The list&apos;s database cannot be read now: %1.</translation>
    </message>
    <message>
        <source>O mês %1 não está mais na lista; mostrando o mais recente.</source>
        <translation>The month %1 is no longer in the list; showing the newest.</translation>
    </message>
    <message>
        <source>Atenção: %1.</source>
        <translation>Note: %1.</translation>
    </message>
</context>
<context>
    <name>zul::frmShortcuts</name>
    <message>
        <source>Atalhos de teclado - Rating ZUL</source>
        <translation>Keyboard shortcuts - Rating ZUL</translation>
    </message>
    <message>
        <source>Tecla</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>O que faz</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>Atalhos de teclado</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>zul::frmTorneio</name>
    <message>
        <source>Torneio - Rating ZUL</source>
        <translation>Tournament - Rating ZUL</translation>
    </message>
    <message>
        <source>&amp;Abrir arquivo TRF...</source>
        <translation>O&amp;pen TRF file...</translation>
    </message>
    <message>
        <source>&amp;Filtrar por nome ou federação:</source>
        <translation>&amp;Filter by name or federation:</translation>
    </message>
    <message>
        <source>Filtrar por nome ou federação</source>
        <translation>Filter by name or federation</translation>
    </message>
    <message>
        <source>&amp;Jogadores:</source>
        <translation>Pla&amp;yers:</translation>
    </message>
    <message>
        <source>Jogadores</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Linhas com p&amp;roblemas:</source>
        <translation>Lines with p&amp;roblems:</translation>
    </message>
    <message>
        <source>Linhas com problemas</source>
        <translation>Lines with problems</translation>
    </message>
    <message>
        <source>Partidas do jogador &amp;selecionado:</source>
        <translation>Games of the &amp;selected player:</translation>
    </message>
    <message>
        <source>Partidas do jogador selecionado</source>
        <translation>Games of the selected player</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Abrir no &amp;cálculo</source>
        <translation>Open in the &amp;calculator</translation>
    </message>
    <message>
        <source>Abre as regras FIDE atuais com as partidas do jogador selecionado</source>
        <translation>Opens the current FIDE rules with the selected player&apos;s games</translation>
    </message>
    <message>
        <source>Salvar como CS&amp;V...</source>
        <translation>Save as CS&amp;V...</translation>
    </message>
    <message>
        <source>Salvar como &amp;PDF...</source>
        <translation>Save as P&amp;DF...</translation>
    </message>
    <message>
        <source>F&amp;echar</source>
        <translation>Clos&amp;e</translation>
    </message>
    <message>
        <source>Abrir relatório de torneio (TRF)</source>
        <translation>Open tournament report (TRF)</translation>
    </message>
    <message>
        <source>Relatórios de torneio (*.trf *.trfx *.txt);;Todos os arquivos (*)</source>
        <translation>Tournament reports (*.trf *.trfx *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1.

%2</source>
        <translation>Could not open %1.

%2</translation>
    </message>
    <message>
        <source>Local: %1</source>
        <translation>Venue: %1</translation>
    </message>
    <message>
        <source>não informado</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Datas: %1</source>
        <translation>Dates: %1</translation>
    </message>
    <message>
        <source>não informadas</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Arquivo lido sem problemas.</source>
        <translation>File read without problems.</translation>
    </message>
    <message>
        <source>1 linha com problema: os jogadores que ela toca estão marcados, sem cálculo.</source>
        <translation>1 line with a problem: the players it touches are marked, without a calculation.</translation>
    </message>
    <message>
        <source>%1 linhas com problemas: os jogadores que elas tocam estão marcados, sem cálculo.</source>
        <translation>%1 lines with problems: the players they touch are marked, without a calculation.</translation>
    </message>
    <message>
        <source>K da lista de rating quando o jogador está nela.</source>
        <translation>K from the rating list where the player is on it.</translation>
    </message>
    <message>
        <source>K estimado pelo arquivo.</source>
        <translation>K estimated from the file.</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Salvo em %1.</source>
        <translation>Saved to %1.</translation>
    </message>
    <message>
        <source>Salvar como CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Planilhas CSV (*.csv)</source>
        <translation>CSV spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>Salvar como PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Variações de rat&amp;ing</source>
        <translation>Rating c&amp;hanges</translation>
    </message>
    <message>
        <source>C&amp;lassificação</source>
        <translation>S&amp;tandings</translation>
    </message>
    <message>
        <source>1 linha com problema: o que ela toca está marcado.</source>
        <translation>1 line with a problem: what it touches is marked.</translation>
    </message>
    <message>
        <source>%1 linhas com problemas: o que elas tocam está marcado; os jogadores sem cálculo, na linha inteira.</source>
        <translation>%1 lines with problems: what they touch is marked; the players without a calculation, along the whole row.</translation>
    </message>
    <message>
        <source>Relatório, classificação e normas</source>
        <translation>Report, standings and norms</translation>
    </message>
    <message>
        <source>&amp;Normas</source>
        <translation>&amp;Norms</translation>
    </message>
    <message>
        <source>Rolar as abas para a esquerda</source>
        <translation>Scroll the tabs left</translation>
    </message>
    <message>
        <source>Rolar as abas para a direita</source>
        <translation>Scroll the tabs right</translation>
    </message>
    <message>
        <source>A&amp;brir recente</source>
        <translation>Recent fi&amp;les</translation>
    </message>
    <message>
        <source>Os últimos arquivos TRF abertos</source>
        <translation>The TRF files opened last</translation>
    </message>
    <message>
        <source>I&amp;mprimir...</source>
        <translation>Pr&amp;int...</translation>
    </message>
    <message>
        <source>Imprime o relatório com as mesmas páginas do PDF, vistas antes</source>
        <translation>Prints the report on the same pages as the PDF, previewed first</translation>
    </message>
    <message>
        <source>Nenhum arquivo recente</source>
        <translation>No recent file</translation>
    </message>
    <message>
        <source>%1 não existe mais. Foi tirado da lista de recentes.</source>
        <translation>%1 is no longer there. It was taken off the recent files.</translation>
    </message>
    <message>
        <source>%1 é uma lista de ratings FIDE, não um torneio. Para importá-la, solte-a na janela principal ou na da lista de ratings.</source>
        <translation>%1 is a FIDE rating list, not a tournament. To import it, drop it on the main window or the rating list window.</translation>
    </message>
    <message>
        <source>%1 não é um relatório de torneio (arquivo TRF): nada foi aberto.</source>
        <translation>%1 is not a tournament report (TRF file): nothing was opened.</translation>
    </message>
    <message>
        <source>Nenhum torneio aberto.</source>
        <translation>No tournament open.</translation>
    </message>
    <message>
        <source>R&amp;odadas</source>
        <translation>R&amp;ounds</translation>
    </message>
    <message>
        <source>Novo &amp;torneio...</source>
        <translation>Ne&amp;w tournament...</translation>
    </message>
    <message>
        <source>Abra um arquivo TRF, um dos recentes, ou comece um torneio novo.</source>
        <translation>Open a TRF file, a recent one, or start a new event.</translation>
    </message>
    <message numerus="yes">
        <source>%1 jogadores, %n rodada(s).</source>
        <translation>
            <numerusform>%1 players, %n round.</numerusform>
            <numerusform>%1 players, %n rounds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::pairing::Pairing</name>
    <message>
        <source>jogadores de menos para emparceirar a rodada %1.</source>
        <translation>too few players to pair round %1.</translation>
    </message>
    <message>
        <source>a rodada %1 tem um grupo de pontos grande demais para emparceirar.</source>
        <translation>round %1 has a score group too large to pair.</translation>
    </message>
    <message>
        <source>não há emparceiramento da rodada %1 que respeite as regras.</source>
        <translation>no pairing of round %1 keeps the rules.</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>linha %1: o nº %2 joga a rodada %3 contra si mesmo.</source>
        <translation>line %1: no. %2 plays round %3 against himself.</translation>
    </message>
    <message>
        <source>linha %1: nº %2, rodada %3: o adversário nº %4 não existe.</source>
        <translation>line %1: no. %2, round %3: the opponent no. %4 does not exist.</translation>
    </message>
    <message>
        <source>linha %1: o nº %2 enfrenta o nº %3 mais de uma vez (rodada %4).</source>
        <translation>line %1: no. %2 meets no. %3 more than once (round %4).</translation>
    </message>
    <message>
        <source>linha %1: nº %2, rodada %3: o nº %4 não o tem como adversário.</source>
        <translation>line %1: no. %2, round %3: no. %4 does not have him as opponent.</translation>
    </message>
    <message>
        <source>o torneio já tem as %1 rodadas que anuncia.</source>
        <translation>the tournament already has the %1 rounds it announces.</translation>
    </message>
    <message>
        <source>a rodada %1 é grande demais para emparceirar dentro dos limites do programa.</source>
        <translation>round %1 is too large to pair within the program&apos;s bounds.</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::HistoryChart</name>
    <message>
        <source>Gráfico do rating mês a mês</source>
        <translation>Chart of the rating month by month</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sem meses a mostrar</source>
        <translation>No months to show</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Rápido</source>
        <translation>Rapid</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Partidas</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Rating mês a mês</source>
        <translation>Rating month by month</translation>
    </message>
    <message>
        <source>Sem rating</source>
        <translation>No rating</translation>
    </message>
    <message>
        <source>%1 · %2 %3 · %4</source>
        <translation>%1 · %2 %3 · %4</translation>
    </message>
    <message>
        <source>1 partida</source>
        <translation>1 game</translation>
    </message>
    <message>
        <source>%1 partidas</source>
        <translation>%1 games</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::HistoryPanel</name>
    <message>
        <source>Salvar gráfico</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Escolha um jogador na aba Procurar ou numa lista.</source>
        <translation>Choose a player in the Find tab or in a list.</translation>
    </message>
    <message>
        <source>Rating mês a mês</source>
        <translation>Rating month by month</translation>
    </message>
    <message>
        <source>Mês</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Partidas</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Rápido</source>
        <translation>Rapid</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Salvar como &amp;PNG...</source>
        <translation>Save as &amp;PNG...</translation>
    </message>
    <message>
        <source>Salvar como &amp;SVG...</source>
        <translation>Save as S&amp;VG...</translation>
    </message>
    <message>
        <source>C&amp;opiar gráfico</source>
        <translation>Cop&amp;y chart</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, %3): %n mês(es) na lista</source>
        <translation>
            <numerusform>%1 (%2, %3): %n month on the list</numerusform>
            <numerusform>%1 (%2, %3): %n months on the list</numerusform>
        </translation>
    </message>
    <message>
        <source>sem nome</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Gráfico salvo em %1.</source>
        <translation>Chart saved to %1.</translation>
    </message>
    <message>
        <source>O gráfico não pôde ser salvo em %1.</source>
        <translation>The chart could not be saved to %1.</translation>
    </message>
    <message>
        <source>Imagem SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Gráfico copiado.</source>
        <translation>Chart copied.</translation>
    </message>
    <message>
        <source>%1 · ID FIDE %2</source>
        <translation>%1 · FIDE ID %2</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::ListRowsModel</name>
    <message>
        <source>Posição</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>ID FIDE</source>
        <translation>FIDE ID</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Federação</source>
        <translation>Federation</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Partidas</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Nascimento</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>novo</source>
        <translation>new</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::ListSource</name>
    <message>
        <source>o arquivo não pode ser aberto: %1</source>
        <translation>the file cannot be opened: %1</translation>
    </message>
    <message>
        <source>o arquivo não pode ser aberto: não é um arquivo comum (um pipe ou um dispositivo?)</source>
        <translation>the file cannot be opened: it is not a regular file (a pipe or a device?)</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::ListsPanel</name>
    <message>
        <source>Salvar lista</source>
        <translation>Save list</translation>
    </message>
    <message>
        <source>todas</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Rápido</source>
        <translation>Rapid</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Todas as idades</source>
        <translation>All ages</translation>
    </message>
    <message>
        <source>Juniores (sub-20)</source>
        <translation>Juniors (under 20)</translation>
    </message>
    <message>
        <source>Meninas (sub-20)</source>
        <translation>Girls (under 20)</translation>
    </message>
    <message>
        <source>Seniores (50+)</source>
        <translation>Seniors (50+)</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Masculino</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Feminino</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>GM, IM, WGM...</source>
        <translation>GM, IM, WGM...</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Só &amp;ativos</source>
        <translation>&amp;Active only</translation>
    </message>
    <message>
        <source>Só com rati&amp;ng do ritmo</source>
        <translation>Rated i&amp;n the kind only</translation>
    </message>
    <message>
        <source>Mo&amp;strar lista</source>
        <translation>Sho&amp;w list</translation>
    </message>
    <message>
        <source>F&amp;ederação:</source>
        <translation>F&amp;ederation:</translation>
    </message>
    <message>
        <source>Ri&amp;tmo:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>I&amp;dade:</source>
        <translation>A&amp;ge:</translation>
    </message>
    <message>
        <source>Se&amp;xo:</source>
        <translation>Se&amp;x:</translation>
    </message>
    <message>
        <source>Tít&amp;ulo:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>Nascidos de:</source>
        <translation>Born from:</translation>
    </message>
    <message>
        <source>até:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Jogadores da lista</source>
        <translation>The list&apos;s players</translation>
    </message>
    <message>
        <source>Salvar como CS&amp;V...</source>
        <translation>Save as CS&amp;V...</translation>
    </message>
    <message>
        <source>Nenhum jogador nesta lista.</source>
        <translation>No player in this list.</translation>
    </message>
    <message>
        <source>%1 jogadores.</source>
        <translation>%1 players.</translation>
    </message>
    <message>
        <source>Planilha CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Lista salva em %1.</source>
        <translation>List saved to %1.</translation>
    </message>
    <message>
        <source>A lista não pôde ser salva em %1.</source>
        <translation>The list could not be saved to %1.</translation>
    </message>
    <message>
        <source>Lendo a lista...</source>
        <translation>Reading the list...</translation>
    </message>
    <message>
        <source>A lista não pôde ser lida: %1.</source>
        <translation>The list could not be read: %1.</translation>
    </message>
    <message>
        <source>A leitura da lista foi interrompida.</source>
        <translation>Reading the list was interrupted.</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::MonthChooser</name>
    <message>
        <source>&amp;Mês consultado:</source>
        <translation>&amp;Month shown:</translation>
    </message>
    <message>
        <source>Mês consultado:</source>
        <translation>Month shown:</translation>
    </message>
    <message>
        <source>&amp;Remover este mês</source>
        <translation>&amp;Remove this month</translation>
    </message>
    <message>
        <source>Remove da lista o mês escolhido; os outros meses ficam como estão</source>
        <translation>Removes the chosen month from the list; the other months stay as they are</translation>
    </message>
    <message>
        <source>nenhum</source>
        <translation>none</translation>
    </message>
    <message>
        <source>o mais recente (%1)</source>
        <translation>the newest (%1)</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::MonthDatabase</name>
    <message>
        <source>o arquivo não pode ser lido: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>o arquivo está vazio</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>o arquivo não é um banco de dados da lista</source>
        <translation>the file is not a list&apos;s database</translation>
    </message>
    <message>
        <source>o arquivo está cortado (%1 de %2 bytes)</source>
        <translation>the file is cut short (%1 of %2 bytes)</translation>
    </message>
    <message>
        <source>não é um arquivo</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>o arquivo não tem as tabelas da lista: %1</source>
        <translation>the file does not have the list&apos;s tables: %1</translation>
    </message>
    <message>
        <source>o arquivo é de outra versão do programa</source>
        <translation>the file is of another version of the program</translation>
    </message>
    <message>
        <source>erro ao ler: %1</source>
        <translation>error reading: %1</translation>
    </message>
    <message>
        <source>o mês não está entre os importados</source>
        <translation>the month is not among those imported</translation>
    </message>
    <message>
        <source>o banco de dados está ocupado: %1</source>
        <translation>the database is busy: %1</translation>
    </message>
    <message>
        <source>o arquivo não pode ser lido agora: %1</source>
        <translation>the file cannot be read now: %1</translation>
    </message>
    <message>
        <source>o arquivo é de uma versão mais nova do programa (%1)</source>
        <translation>the file is from a newer version of the program (%1)</translation>
    </message>
    <message>
        <source>páginas danificadas: %1</source>
        <translation>damaged pages: %1</translation>
    </message>
    <message>
        <source>a pasta %1 não pode ser gravada: %2</source>
        <translation>the folder %1 cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::PlayerCells</name>
    <message>
        <source>ID FIDE</source>
        <translation>FIDE ID</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Federação</source>
        <translation>Federation</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Partidas</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Rápido</source>
        <translation>Rapid</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Nascimento</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>sem rating</source>
        <translation>unrated</translation>
    </message>
    <message>
        <source>listado pela última vez em %1</source>
        <translation>last listed in %1</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::RatingListImporter</name>
    <message>
        <source>ID FIDE fora do intervalo: %1</source>
        <translation>FIDE ID out of range: %1</translation>
    </message>
    <message>
        <source>rating fora do intervalo: %1</source>
        <translation>rating out of range: %1</translation>
    </message>
    <message>
        <source>ID FIDE repetido: %1</source>
        <translation>repeated FIDE ID: %1</translation>
    </message>
    <message>
        <source>a pasta do banco de dados não pode ser criada: %1</source>
        <translation>the database&apos;s folder cannot be created: %1</translation>
    </message>
    <message>
        <source>o banco de dados novo não pode ser criado em %1</source>
        <translation>the new database cannot be created in %1</translation>
    </message>
    <message>
        <source>erro no banco de dados: %1</source>
        <translation>database error: %1</translation>
    </message>
    <message>
        <source>erro ao gravar no banco de dados: %1</source>
        <translation>error writing to the database: %1</translation>
    </message>
    <message>
        <source>o arquivo não traz nenhum jogador que se possa ler</source>
        <translation>the file holds no player that can be read</translation>
    </message>
    <message>
        <source>o banco de dados novo não pode ocupar o lugar do antigo: %1</source>
        <translation>the new database cannot take the place of the old one: %1</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>rápido</source>
        <translation>rapid</translation>
    </message>
    <message>
        <source>blitz</source>
        <translation>blitz</translation>
    </message>
    <message>
        <source>a lista não traz a coluna do rating %1: o arquivo não está no formato da FIDE</source>
        <translation>the list has no column for the %1 rating: the file is not in FIDE&apos;s layout</translation>
    </message>
    <message>
        <source>nenhum dos jogadores lidos (%1) tem rating: as colunas de rating não foram lidas (fora do lugar ou com outro nome?)</source>
        <translation>none of the players read (%1) has a rating: the rating columns were not read (out of place or under another name?)</translation>
    </message>
    <message>
        <source>%1 das %2 linhas de jogador não puderam ser lidas: o arquivo não está no formato da FIDE</source>
        <translation>%1 of the %2 player lines could not be read: the file is not in FIDE&apos;s layout</translation>
    </message>
    <message>
        <source>o arquivo traz mais de 4 milhões de jogadores: não é uma lista de ratings FIDE</source>
        <translation>the file holds more than 4 million players: it is not a FIDE rating list</translation>
    </message>
    <message>
        <source>mês inválido: %1 (escreva AAAA-MM)</source>
        <translation>invalid month: %1 (write YYYY-MM)</translation>
    </message>
    <message>
        <source>outra importação da lista está em andamento; tente de novo quando ela acabar</source>
        <translation>another import of the list is under way; try again once it has ended</translation>
    </message>
    <message>
        <source>o banco de dados está ocupado: %1</source>
        <translation>the database is busy: %1</translation>
    </message>
    <message>
        <source>nenhuma lista importada</source>
        <translation>no list imported</translation>
    </message>
    <message>
        <source>o arquivo %1 não pode ser aberto: %2</source>
        <translation>the file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>mês %1 fora das listas da FIDE, de %2 a %3</source>
        <translation>month %1 is outside FIDE&apos;s lists, from %2 to %3</translation>
    </message>
    <message>
        <source>o banco de dados da lista não foi alterado: %1; use a versão do programa que o criou ou uma mais nova</source>
        <translation>the list&apos;s database was not changed: %1; use the version of the program that created it or a newer one</translation>
    </message>
    <message>
        <source>o banco de dados da lista não pode ser usado: %1</source>
        <translation>the list&apos;s database cannot be used: %1</translation>
    </message>
    <message>
        <source>erro no banco de dados ao atualizar o índice de nomes: %1</source>
        <translation>database error while updating the name index: %1</translation>
    </message>
    <message>
        <source> (tirado da data do arquivo: diga o mês da lista)</source>
        <translation> (taken from the file&apos;s date: give the list&apos;s month)</translation>
    </message>
    <message>
        <source>o banco de dados anterior estava danificado (%1); ele foi guardado em %2 e um novo foi criado com esta lista</source>
        <translation>the previous database was damaged (%1); it was kept as %2 and a new one was created with this list</translation>
    </message>
    <message>
        <source>os nomes do arquivo passam de %1 MB, muito além dos de qualquer lista: não é uma lista de ratings FIDE</source>
        <translation>the file&apos;s names come to more than %1 MB, far beyond any list&apos;s: it is not a FIDE rating list</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::SqliteDatabase</name>
    <message>
        <source>sem banco de dados</source>
        <translation>no database</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::TxtListReader</name>
    <message>
        <source>linha curta (%1 caracteres)</source>
        <translation>short line (%1 characters)</translation>
    </message>
    <message>
        <source>linha longa demais (%1 caracteres)</source>
        <translation>line too long (%1 characters)</translation>
    </message>
    <message>
        <source>ID FIDE não numérico</source>
        <translation>FIDE ID not a number</translation>
    </message>
    <message>
        <source>valor não numérico na coluna %1</source>
        <translation>value not a number in column %1</translation>
    </message>
    <message>
        <source>erro ao ler o arquivo: %1</source>
        <translation>error reading the file: %1</translation>
    </message>
    <message>
        <source>o arquivo não é uma lista de ratings FIDE: não há linhas de texto</source>
        <translation>the file is not a FIDE rating list: it has no lines of text</translation>
    </message>
    <message>
        <source>o arquivo está vazio: não é uma lista de ratings FIDE</source>
        <translation>the file is empty: it is not a FIDE rating list</translation>
    </message>
    <message>
        <source>a lista termina no meio da linha %1: o arquivo está cortado (um download incompleto?)</source>
        <translation>the list ends in the middle of line %1: the file is cut short (an unfinished download?)</translation>
    </message>
    <message>
        <source>o arquivo não é uma lista de ratings FIDE: a primeira linha não é o cabeçalho da lista (ID Number, Name, Fed, ...)</source>
        <translation>the file is not a FIDE rating list: the first line is not the list&apos;s header (ID Number, Name, Fed, ...)</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::XmlListReader</name>
    <message>
        <source>erro ao ler o arquivo: %1</source>
        <translation>error reading the file: %1</translation>
    </message>
    <message>
        <source>XML inválido: a lista termina sem &lt;/playerslist&gt;, cortada</source>
        <translation>invalid XML: the list ends without &lt;/playerslist&gt;, cut short</translation>
    </message>
    <message>
        <source>XML inválido: um jogador sem &lt;/player&gt; depois de %1 bytes</source>
        <translation>invalid XML: a player without &lt;/player&gt; after %1 bytes</translation>
    </message>
    <message>
        <source>o arquivo não é uma lista de ratings FIDE: falta o elemento &lt;playerslist&gt;</source>
        <translation>the file is not a FIDE rating list: the &lt;playerslist&gt; element is missing</translation>
    </message>
    <message>
        <source>ID FIDE não numérico</source>
        <translation>FIDE ID not a number</translation>
    </message>
    <message>
        <source>valor não numérico em &lt;%1&gt;</source>
        <translation>value not a number in &lt;%1&gt;</translation>
    </message>
    <message>
        <source>XML inválido na linha %1: %2</source>
        <translation>invalid XML on line %1: %2</translation>
    </message>
    <message>
        <source>o arquivo não é uma lista de ratings FIDE: falta o elemento &lt;playerslist&gt; no começo do arquivo</source>
        <translation>the file is not a FIDE rating list: the &lt;playerslist&gt; element is missing from the start of the file</translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::ZipEntryDevice</name>
    <message>
        <source>o arquivo zip não pode ser aberto: vazio, cortado ou danificado</source>
        <translation>the zip file cannot be opened: empty, cut short or damaged</translation>
    </message>
    <message>
        <source>o arquivo zip está vazio</source>
        <translation>the zip file is empty</translation>
    </message>
    <message>
        <source>o arquivo zip não contém uma lista (.txt ou .xml)</source>
        <translation>the zip file holds no list (.txt or .xml)</translation>
    </message>
    <message>
        <source>a lista dentro do zip não pode ser lida: o arquivo está danificado</source>
        <translation>the list inside the zip cannot be read: the file is damaged</translation>
    </message>
    <message>
        <source>a lista dentro do zip está danificada (erro %1 ao descompactar)</source>
        <translation>the list inside the zip is damaged (error %1 while unpacking)</translation>
    </message>
    <message>
        <source>a lista dentro do zip está danificada (soma de verificação)</source>
        <translation>the list inside the zip is damaged (checksum)</translation>
    </message>
    <message>
        <source>a lista %1 dentro do zip está protegida por senha: extraia-a com a senha e importe o arquivo extraído</source>
        <translation>the list %1 in the zip is protected by a password: extract it with the password and import the extracted file</translation>
    </message>
    <message>
        <source>a lista %1 dentro do zip está compactada em bzip2, que não é lido: extraia-a e importe o arquivo extraído</source>
        <translation>the list %1 in the zip is compressed with bzip2, which is not read: extract it and import the extracted file</translation>
    </message>
    <message>
        <source>a lista %1 dentro do zip está compactada por um método que não é lido (%2): extraia-a e importe o arquivo extraído</source>
        <translation>the list %1 in the zip is compressed by a method that is not read (%2): extract it and import the extracted file</translation>
    </message>
    <message>
        <source>a lista %1 dentro do zip tem 4 GiB ou mais, muito mais do que uma lista de ratings FIDE tem</source>
        <translation>the list %1 in the zip is 4 GiB or more, far more than a FIDE rating list is</translation>
    </message>
    <message>
        <source>a lista %1 dentro do zip cresceria %2 vezes ao descompactar: não é uma lista de ratings FIDE</source>
        <translation>the list %1 in the zip would grow %2 times when unpacked: it is not a FIDE rating list</translation>
    </message>
</context>
<context>
    <name>zul::tournament::CrosstableSheet</name>
    <message>
        <source>b</source>
        <comment>brancas</comment>
        <translation>w</translation>
    </message>
    <message>
        <source>p</source>
        <comment>pretas</comment>
        <translation>b</translation>
    </message>
    <message>
        <source>bye %1</source>
        <translation>bye %1</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>12b1: contra o nº 12, de brancas, venceu (p: de pretas); + e −: partida ganha e perdida por W.O.; bye: rodada sem adversário, com os pontos que deu; —: ausente.</source>
        <translation>12w1: against no. 12, with white, won (b: with black); + and −: game won and lost by forfeit; bye: round without an opponent, with the points it gave; —: absent.</translation>
    </message>
    <message>
        <source>Tabela cruzada</source>
        <translation>Crosstable</translation>
    </message>
    <message>
        <source>Tabela cruzada — %1</source>
        <translation>Crosstable — %1</translation>
    </message>
    <message>
        <source>%1 jogadores, %2 de %3 rodadas emparceiradas</source>
        <translation>%1 players, %2 of %3 rounds paired</translation>
    </message>
</context>
<context>
    <name>zul::tournament::DefaultsNote</name>
    <message>
        <source>O arquivo não indica desempates</source>
        <translation>The file names no tie-breaks</translation>
    </message>
    <message>
        <source>O arquivo não indica desempates que este programa conheça</source>
        <translation>The file names no tie-breaks that this program knows</translation>
    </message>
    <message>
        <source>%1; valem os de costume para todos contra todos: %2.</source>
        <translation>%1; the usual ones for a round robin apply: %2.</translation>
    </message>
    <message>
        <source>%1; valem os de costume para um torneio suíço: %2.</source>
        <translation>%1; the usual ones for a Swiss tournament apply: %2.</translation>
    </message>
</context>
<context>
    <name>zul::tournament::EntrantsPanel</name>
    <message>
        <source>Ninguém na lista FIDE com &quot;%1&quot;.</source>
        <translation>No one in the FIDE list with &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 (%2), ID %3, %4, lista de %5</source>
        <translation>%1 (%2), ID %3, %4, list of %5</translation>
    </message>
    <message>
        <source>sem rating</source>
        <translation>unrated</translation>
    </message>
    <message>
        <source>&amp;Adicionar jogador</source>
        <translation>&amp;Add player</translation>
    </message>
    <message>
        <source>No&amp;me:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>Título (&amp;GM, IM...):</source>
        <translation>Title (&amp;GM, IM...):</translation>
    </message>
    <message>
        <source>&amp;Federação:</source>
        <translation>&amp;Federation:</translation>
    </message>
    <message>
        <source>não informado</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>masculino</source>
        <translation>male</translation>
    </message>
    <message>
        <source>feminino</source>
        <translation>female</translation>
    </message>
    <message>
        <source>&amp;Sexo:</source>
        <translation>Se&amp;x:</translation>
    </message>
    <message>
        <source>Ano de nas&amp;cimento:</source>
        <translation>Year of &amp;birth:</translation>
    </message>
    <message>
        <source>&amp;Rating:</source>
        <translation>&amp;Rating:</translation>
    </message>
    <message>
        <source>ID FI&amp;DE:</source>
        <translation>FI&amp;DE ID:</translation>
    </message>
    <message>
        <source>&amp;Editar jogador</source>
        <translation>&amp;Edit player</translation>
    </message>
    <message>
        <source>Re&amp;tirar do torneio</source>
        <translation>&amp;Withdraw</translation>
    </message>
    <message>
        <source>Rating do torneio</source>
        <translation>The tournament&apos;s rating</translation>
    </message>
    <message>
        <source>rating clássico</source>
        <translation>standard rating</translation>
    </message>
    <message>
        <source>rating rápido</source>
        <translation>rapid rating</translation>
    </message>
    <message>
        <source>rating relâmpago</source>
        <translation>blitz rating</translation>
    </message>
    <message>
        <source>Procurar na lista FIDE (F3)</source>
        <translation>Find in the FIDE list (F3)</translation>
    </message>
    <message>
        <source>Procura o ID FIDE digitado, ou o nome, na lista de ratings importada</source>
        <translation>Finds the FIDE ID typed, or the name, in the imported rating list</translation>
    </message>
    <message>
        <source>Jogadores encontrados na lista FIDE</source>
        <translation>Players found in the FIDE list</translation>
    </message>
    <message>
        <source>Proibir ou liberar o encontro com o nº:</source>
        <translation>Forbid or allow the meeting with no.:</translation>
    </message>
    <message>
        <source>O jogador selecionado e o do número ao lado não serão emparceirados; de novo, podem ser</source>
        <translation>The selected player and the one of the number beside will not be paired; again, they may be</translation>
    </message>
    <message>
        <source>Número do jogador que não deve enfrentar o selecionado</source>
        <translation>Number of the player who must not meet the selected one</translation>
    </message>
    <message>
        <source>&amp;Jogadores:</source>
        <translation>Pla&amp;yers:</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Fed.</source>
        <translation>Fed.</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Jogadores</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>retirado</source>
        <translation>withdrawn</translation>
    </message>
    <message>
        <source>bye de ½ ponto pedido para a rodada %1</source>
        <translation>½-point bye requested for round %1</translation>
    </message>
    <message>
        <source>ausente na rodada %1</source>
        <translation>absent in round %1</translation>
    </message>
    <message>
        <source>não enfrenta o nº %1</source>
        <translation>does not meet no. %1</translation>
    </message>
    <message>
        <source>O ID FIDE é um número.</source>
        <translation>The FIDE ID is a number.</translation>
    </message>
    <message>
        <source>Gravar &amp;alterações</source>
        <translation>S&amp;ave changes</translation>
    </message>
    <message>
        <source>Todos contra todos já emparceirado: não entram jogadores, pois a tabela de Berger foi fixada pelo número de jogadores; todos se enfrentam, sem encontro proibido; quem se retira ou falta a uma rodada perde por W.O. as partidas da tabela.</source>
        <translation>Round robin already paired: no player enters, as the Berger table was fixed by the number of players; everyone meets everyone, with no forbidden pairs; whoever withdraws or is away from a round loses the table&apos;s games by forfeit.</translation>
    </message>
    <message>
        <source>Todos contra todos: os jogadores entram até a rodada 1 ser emparceirada; todos se enfrentam, sem encontro proibido; quem se retira ou falta a uma rodada perde por W.O. as partidas da tabela.</source>
        <translation>Round robin: players enter until round 1 is paired; everyone meets everyone, with no forbidden pairs; whoever withdraws or is away from a round loses the table&apos;s games by forfeit.</translation>
    </message>
    <message>
        <source>ausente na rodada %1: perde por W.O.</source>
        <translation>absent in round %1: loses by forfeit</translation>
    </message>
    <message>
        <source>Ausência na rodada (&amp;W.O.)</source>
        <translation>Mar&amp;k absent in the round (W.O.)</translation>
    </message>
    <message>
        <source>Pedir &amp;bye</source>
        <translation>Re&amp;quest bye</translation>
    </message>
    <message>
        <source>Na rodada ao lado, ainda não emparceirada, o jogador perde por W.O. a partida da tabela; de novo, cancela</source>
        <translation>In the round beside it, not yet paired, the player loses the table&apos;s game by forfeit; again, cancels it</translation>
    </message>
    <message>
        <source>Bye do jogador selecionado na rodada ao lado, ainda não emparceirada; de novo, cancela</source>
        <translation>A bye for the selected player in the round beside it, not yet paired; again, cancels it</translation>
    </message>
    <message>
        <source>Valor do bye pedido</source>
        <translation>Points of the requested bye</translation>
    </message>
    <message>
        <source>de ½ ponto</source>
        <translation>of ½ point</translation>
    </message>
    <message>
        <source>sem ponto</source>
        <translation>of no point</translation>
    </message>
    <message>
        <source>na rodada:</source>
        <translation>in round:</translation>
    </message>
    <message>
        <source>Rodada do bye pedido</source>
        <translation>Round of the requested bye</translation>
    </message>
    <message>
        <source>bye de 1 ponto na rodada %1</source>
        <translation>1-point bye in round %1</translation>
    </message>
</context>
<context>
    <name>zul::tournament::EventLoader</name>
    <message>
        <source>Lendo o torneio…</source>
        <translation>Reading the tournament…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Deixa de abrir o arquivo; o torneio mostrado fica</source>
        <translation>Stops opening the file; the tournament shown stays</translation>
    </message>
</context>
<context>
    <name>zul::tournament::NewEventDialog</name>
    <message>
        <source>Novo torneio</source>
        <translation>New tournament</translation>
    </message>
    <message>
        <source>Suíço (sistema holandês)</source>
        <translation>Swiss (Dutch system)</translation>
    </message>
    <message>
        <source>Todos contra todos (tabelas de Berger)</source>
        <translation>Round robin (Berger tables)</translation>
    </message>
    <message>
        <source>Todos contra todos em dois turnos</source>
        <translation>Double round robin</translation>
    </message>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Local:</source>
        <translation>&amp;Venue:</translation>
    </message>
    <message>
        <source>Federação &amp;anfitriã:</source>
        <translation>Host &amp;federation:</translation>
    </message>
    <message>
        <source>&amp;Início:</source>
        <translation>&amp;Start:</translation>
    </message>
    <message>
        <source>&amp;Fim:</source>
        <translation>&amp;End:</translation>
    </message>
    <message>
        <source>Árbitro &amp;principal:</source>
        <translation>&amp;Chief arbiter:</translation>
    </message>
    <message>
        <source>Árbitros ad&amp;juntos (um por linha):</source>
        <translation>&amp;Deputy arbiters (one a line):</translation>
    </message>
    <message>
        <source>&amp;Ritmo de jogo:</source>
        <translation>&amp;Time control:</translation>
    </message>
    <message>
        <source>&amp;Sistema:</source>
        <translation>S&amp;ystem:</translation>
    </message>
    <message>
        <source>R&amp;odadas:</source>
        <translation>&amp;Rounds:</translation>
    </message>
    <message>
        <source>&amp;Desempates:</source>
        <translation>T&amp;ie-breaks:</translation>
    </message>
    <message>
        <source>Criar</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Desempates do %1.</source>
        <translation>Tie-breaks of %1.</translation>
    </message>
    <message>
        <source>clássico</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>rápido</source>
        <translation>rapid</translation>
    </message>
    <message>
        <source>relâmpago</source>
        <translation>blitz</translation>
    </message>
    <message>
        <source>Ra&amp;ting do torneio:</source>
        <translation>Event r&amp;ate:</translation>
    </message>
</context>
<context>
    <name>zul::tournament::NormPdf</name>
    <message>
        <source>cumprido</source>
        <translation>met</translation>
    </message>
    <message>
        <source>não cumprido</source>
        <translation>not met</translation>
    </message>
    <message>
        <source>não se pode julgar</source>
        <translation>cannot be judged</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Norma de %1</source>
        <translation>%1 norm</translation>
    </message>
    <message>
        <source>Norma de %1 não alcançada</source>
        <translation>%1 norm not reached</translation>
    </message>
    <message>
        <source>Torneio sem nome</source>
        <translation>Untitled tournament</translation>
    </message>
    <message>
        <source>Árbitro principal: %1</source>
        <translation>Chief arbiter: %1</translation>
    </message>
    <message>
        <source>ID FIDE %1</source>
        <translation>FIDE ID %1</translation>
    </message>
    <message>
        <source>rating %1</source>
        <translation>rating %1</translation>
    </message>
    <message>
        <source>sem rating</source>
        <translation>unrated</translation>
    </message>
    <message>
        <source>Jogador: %1</source>
        <translation>Player: %1</translation>
    </message>
    <message>
        <source>Rodada</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Adversário</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Fed.</source>
        <translation>Fed.</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Conta em Ra</source>
        <translation>In Ra as</translation>
    </message>
    <message>
        <source>Result.</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Na norma</source>
        <translation>In the norm</translation>
    </message>
    <message>
        <source>sem</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Partidas: %1   Pontos: %2   Ra: %3   p: %4   dp: %5   Rp: %6</source>
        <translation>Games: %1   Points: %2   Ra: %3   p: %4   dp: %5   Rp: %6</translation>
    </message>
    <message>
        <source>Partidas deixadas de fora: rodadas %1</source>
        <translation>Games left out: rounds %1</translation>
    </message>
    <message>
        <source>Requisito</source>
        <translation>Requirement</translation>
    </message>
    <message>
        <source>Artigo</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Título a conquistar</source>
        <translation>Title sought</translation>
    </message>
    <message>
        <source>Artigos do Regulamento de Títulos da FIDE (B.01) em vigor desde 1º de janeiro de 2024.</source>
        <translation>Articles of FIDE&apos;s Title Regulations (B.01) in force since 1 January 2024.</translation>
    </message>
    <message>
        <source>Não foi possível criar %1: %2</source>
        <translation>Could not create %1: %2</translation>
    </message>
    <message>
        <source>Norma de %1 — %2</source>
        <translation>%1 norm — %2</translation>
    </message>
    <message>
        <source>Não foi possível escrever o PDF em %1.</source>
        <translation>Could not write the PDF to %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>brancas</source>
        <translation>white</translation>
    </message>
    <message>
        <source>pretas</source>
        <translation>black</translation>
    </message>
    <message>
        <source>PROVISÓRIO: o torneio ainda tem rodadas a jogar; este relatório não vale como relatório de norma.</source>
        <translation>PROVISIONAL: the event still has rounds to play; this is no norm report.</translation>
    </message>
    <message>
        <source>não informado</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Ritmo de jogo: %1</source>
        <translation>Time control: %1</translation>
    </message>
    <message>
        <source>Sistema de emparceiramento: %1</source>
        <translation>Pairing system: %1</translation>
    </message>
    <message>
        <source>Jogadores: %1   Rodadas: %2</source>
        <translation>Players: %1   Rounds: %2</translation>
    </message>
    <message>
        <source>nascimento %1</source>
        <translation>born %1</translation>
    </message>
    <message>
        <source>sexo %1</source>
        <translation>sex %1</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>ID FIDE</source>
        <translation>FIDE ID</translation>
    </message>
    <message>
        <source>Árbitro principal: ________________________________   Data: ____/____/______</source>
        <translation>Chief arbiter: ________________________________   Date: ____/____/______</translation>
    </message>
    <message>
        <source>Oficial de rating da federação: ____________________   Data: ____/____/______</source>
        <translation>Federation&apos;s rating officer: ____________________   Date: ____/____/______</translation>
    </message>
    <message>
        <source>Árbitros adjuntos: %1</source>
        <translation>Deputy arbiters: %1</translation>
    </message>
    <message>
        <source>não informados</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>não informado no arquivo</source>
        <translation>not given in the file</translation>
    </message>
    <message>
        <source>Adversários titulados: %1 de %2, %3 com o título %4 ou acima; de outras federações: %5, %6</source>
        <translation>Titled opponents: %1 of %2, %3 with the title %4 or above; from other federations: %5, %6</translation>
    </message>
    <message numerus="yes">
        <source>%n partida(s)</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n federação(ões)</source>
        <translation>
            <numerusform>%n federation</numerusform>
            <numerusform>%n federations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::tournament::NormsPanel</name>
    <message>
        <source>Normas dos &amp;jogadores:</source>
        <translation>&amp;Players&apos; norms:</translation>
    </message>
    <message>
        <source>Normas dos jogadores</source>
        <translation>Players&apos; norms</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Fed.</source>
        <translation>Fed.</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Partidas</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Rp</source>
        <translation>Rp</translation>
    </message>
    <message>
        <source>GM</source>
        <translation>GM</translation>
    </message>
    <message>
        <source>IM</source>
        <translation>IM</translation>
    </message>
    <message>
        <source>WGM</source>
        <translation>WGM</translation>
    </message>
    <message>
        <source>WIM</source>
        <translation>WIM</translation>
    </message>
    <message>
        <source>&amp;Tipo de norma:</source>
        <translation>Norm t&amp;ype:</translation>
    </message>
    <message>
        <source>Tipo de norma</source>
        <translation>Norm type</translation>
    </message>
    <message>
        <source>Salvar norma em P&amp;DF...</source>
        <translation>Save norm &amp;as PDF...</translation>
    </message>
    <message>
        <source>Salva o relatório da norma alcançada pelo jogador selecionado</source>
        <translation>Saves the report of the norm the selected player made</translation>
    </message>
    <message>
        <source>Partidas na nor&amp;ma:</source>
        <translation>Games in the nor&amp;m:</translation>
    </message>
    <message>
        <source>Partidas na norma</source>
        <translation>Games in the norm</translation>
    </message>
    <message>
        <source>Rodada</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Adversário</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Conta em Ra</source>
        <translation>In Ra as</translation>
    </message>
    <message>
        <source>Result.</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Na norma</source>
        <translation>In the norm</translation>
    </message>
    <message>
        <source>Conta como</source>
        <translation>Counts as</translation>
    </message>
    <message>
        <source>Req&amp;uisitos:</source>
        <translation>Req&amp;uirements:</translation>
    </message>
    <message>
        <source>Requisitos</source>
        <translation>Requirements</translation>
    </message>
    <message>
        <source>Requisito</source>
        <translation>Requirement</translation>
    </message>
    <message>
        <source>Artigo</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Nenhuma norma acima do título deste jogador.</source>
        <translation>No norm above this player&apos;s title.</translation>
    </message>
    <message>
        <source>Norma de %1 alcançada.</source>
        <translation>%1 norm made.</translation>
    </message>
    <message>
        <source>Norma de %1 alcançada sem as partidas das rodadas %2.</source>
        <translation>%1 norm made without the games of rounds %2.</translation>
    </message>
    <message>
        <source>Falta: %1</source>
        <translation>Missing: %1</translation>
    </message>
    <message>
        <source>cumprido</source>
        <translation>met</translation>
    </message>
    <message>
        <source>não cumprido</source>
        <translation>not met</translation>
    </message>
    <message>
        <source>não se pode julgar</source>
        <translation>cannot be judged</translation>
    </message>
    <message>
        <source>Título a conquistar</source>
        <translation>Title sought</translation>
    </message>
    <message>
        <source>Salvar norma em PDF</source>
        <translation>Save norm as PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Salvo em %1.</source>
        <translation>Saved to %1.</translation>
    </message>
    <message>
        <source>Im&amp;primir norma...</source>
        <translation>Pr&amp;int norm...</translation>
    </message>
    <message>
        <source>Imprime o relatório da norma com as mesmas páginas do PDF, vistas antes</source>
        <translation>Prints the norm report on the same pages as the PDF, shown first</translation>
    </message>
    <message>
        <source>Norma de %1 — %2</source>
        <translation>%1 norm — %2</translation>
    </message>
    <message>
        <source>&amp;Cancelar cálculo</source>
        <translation>&amp;Cancel calculation</translation>
    </message>
    <message>
        <source>Calculando as normas: %1 de %2 jogadores...</source>
        <translation>Working out the norms: %1 of %2 players...</translation>
    </message>
    <message>
        <source>Cancelando o cálculo das normas...</source>
        <translation>Cancelling the norms&apos; calculation...</translation>
    </message>
    <message>
        <source>Cálculo das normas cancelado.</source>
        <translation>Norms&apos; calculation cancelled.</translation>
    </message>
    <message>
        <source>sim (Rp %1)</source>
        <translation>yes (Rp %1)</translation>
    </message>
    <message>
        <source>não se pode julgar: %1</source>
        <translation>cannot be judged: %1</translation>
    </message>
    <message>
        <source>não: %1</source>
        <translation>no: %1</translation>
    </message>
</context>
<context>
    <name>zul::tournament::NormsReport</name>
    <message>
        <source>a jogar</source>
        <translation>to play</translation>
    </message>
    <message>
        <source>W.O.: não conta</source>
        <translation>forfeit: does not count</translation>
    </message>
    <message>
        <source>sem lance: não conta</source>
        <translation>no move: does not count</translation>
    </message>
    <message>
        <source>sem partida</source>
        <translation>no game</translation>
    </message>
    <message>
        <source>rodada ilegível</source>
        <translation>round unreadable</translation>
    </message>
    <message>
        <source>bye: não conta</source>
        <translation>bye: does not count</translation>
    </message>
    <message>
        <source>deixada de fora</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>conta</source>
        <translation>counts</translation>
    </message>
    <message>
        <source>adversário desconhecido</source>
        <translation>opponent unknown</translation>
    </message>
    <message>
        <source>sem rating: %1</source>
        <translation>unrated: %1</translation>
    </message>
    <message>
        <source>piso %1</source>
        <translation>floor %1</translation>
    </message>
    <message>
        <source>título ilegível</source>
        <translation>title unreadable</translation>
    </message>
    <message>
        <source>%1 ou acima</source>
        <translation>%1 or higher</translation>
    </message>
    <message>
        <source>titulado</source>
        <translation>titled</translation>
    </message>
    <message>
        <source>sem federação</source>
        <translation>no federation</translation>
    </message>
    <message>
        <source>FID</source>
        <translation>FID</translation>
    </message>
    <message>
        <source>mesma federação</source>
        <translation>same federation</translation>
    </message>
    <message>
        <source>estrangeiro</source>
        <translation>foreign</translation>
    </message>
    <message>
        <source>rodada %1: %2</source>
        <translation>round %1: %2</translation>
    </message>
    <message>
        <source>rodada %1: nem com vitória — %2: %3</source>
        <translation>round %1: not even with a win — %2: %3</translation>
    </message>
    <message>
        <source>%1: não se pode julgar (%2)</source>
        <translation>%1: cannot be judged (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>de fora da federação anfitriã (não informada)</source>
        <translation>from outside the host federation (not given)</translation>
    </message>
    <message>
        <source>de fora de %1</source>
        <translation>from outside %1</translation>
    </message>
    <message>
        <source>%1 jogadores com rating %2 em quase todas as rodadas, de %3 federações, %4 deles GM, IM, WGM ou WIM (mínimos 20, 3 e 10)</source>
        <translation>%1 rated players %2 in all rounds but one at most, of %3 federations, %4 of them GM, IM, WGM or WIM (at least 20, 3 and 10)</translation>
    </message>
    <message>
        <source>bye do emparceiramento: completa 9 partidas (1.4.1c)</source>
        <translation>pairing-allocated bye: makes up 9 games (1.4.1c)</translation>
    </message>
    <message>
        <source>W.O. a favor: completa 9 partidas (1.4.1c)</source>
        <translation>won by forfeit: makes up 9 games (1.4.1c)</translation>
    </message>
    <message>
        <source>sem rating e sem pontos contra os com rating: não conta (1.4.2b)</source>
        <translation>unrated, no points against rated players: does not count (1.4.2b)</translation>
    </message>
    <message>
        <source>W.O. a favor na última rodada: conta como derrota (1.4.2c)</source>
        <translation>last round won by forfeit: counts as a loss (1.4.2c)</translation>
    </message>
    <message>
        <source>não se pode julgar: a busca entre partes das partidas parou no limite do torneio inteiro</source>
        <translation>cannot be judged: the search among parts of the games stopped at the whole event&apos;s limit</translation>
    </message>
    <message>
        <source>não se pode julgar: %1</source>
        <translation>cannot be judged: %1</translation>
    </message>
</context>
<context>
    <name>zul::tournament::PairingSheet</name>
    <message>
        <source>%1 — rodada %2</source>
        <translation>%1 — round %2</translation>
    </message>
    <message>
        <source>página %1</source>
        <translation>page %1</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Brancas</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Pretas</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Sem mesa: %1 — %2</source>
        <translation>Without a board: %1 — %2</translation>
    </message>
</context>
<context>
    <name>zul::tournament::PairingSystem</name>
    <message>
        <source>suíço</source>
        <translation>Swiss</translation>
    </message>
    <message>
        <source>todos contra todos</source>
        <translation>round robin</translation>
    </message>
    <message>
        <source>todos contra todos em dois turnos</source>
        <translation>double round robin</translation>
    </message>
    <message>
        <source>192 «%1»</source>
        <translation>192 «%1»</translation>
    </message>
    <message>
        <source>092 «%1»</source>
        <translation>092 «%1»</translation>
    </message>
    <message>
        <source>todos se enfrentaram</source>
        <translation>everyone met everyone</translation>
    </message>
    <message>
        <source>as rodadas seguem a tabela de Berger</source>
        <translation>the rounds follow the Berger table</translation>
    </message>
    <message>
        <source>nem todos se enfrentaram, fora da tabela de Berger</source>
        <translation>not everyone met, and the rounds are not the Berger table&apos;s</translation>
    </message>
    <message>
        <source>nenhum emparceiramento no arquivo</source>
        <translation>no pairings in the file</translation>
    </message>
</context>
<context>
    <name>zul::tournament::PrintedSheet</name>
    <message>
        <source>%1 (continuação)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>zul::tournament::ReportExport</name>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Torneio sem nome</source>
        <translation>Untitled tournament</translation>
    </message>
    <message>
        <source>Variações de rating calculadas em %1 pelas regras de rating da FIDE em vigor — %2</source>
        <translation>Rating changes calculated on %1 under the FIDE rating regulations in force — %2</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Não foi possível criar %1: %2</source>
        <translation>Could not create %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível escrever o PDF em %1.</source>
        <translation>Could not write the PDF to %1.</translation>
    </message>
    <message>
        <source>Linhas com problemas</source>
        <translation>Lines with problems</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>zul::tournament::ReportTable</name>
    <message>
        <source>lista %1</source>
        <translation>list %1</translation>
    </message>
    <message>
        <source>alterado</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>estimado</source>
        <translation>estimated</translation>
    </message>
    <message>
        <source>Sem primeiro rating: nenhuma partida contra adversário com rating.</source>
        <translation>No first rating: no game against a rated opponent.</translation>
    </message>
    <message>
        <source>Sem primeiro rating: %1 partida contra adversários com rating (mínimo %2).</source>
        <translation>No first rating: %1 game against rated opponents (minimum %2).</translation>
    </message>
    <message>
        <source>Sem primeiro rating: %1 partidas contra adversários com rating (mínimo %2).</source>
        <translation>No first rating: %1 games against rated opponents (minimum %2).</translation>
    </message>
    <message>
        <source>Sem primeiro rating: nenhum ponto contra adversários com rating.</source>
        <translation>No first rating: no points against rated opponents.</translation>
    </message>
    <message>
        <source>Sem primeiro rating: %1 fica abaixo de %2.</source>
        <translation>No first rating: %1 is below %2.</translation>
    </message>
    <message>
        <source>Primeiro rating, limitado a %1.</source>
        <translation>First rating, capped at %1.</translation>
    </message>
    <message>
        <source>Primeiro rating.</source>
        <translation>First rating.</translation>
    </message>
    <message>
        <source>Sem cálculo: %1</source>
        <translation>No calculation: %1</translation>
    </message>
    <message>
        <source>Nenhuma partida com rating.</source>
        <translation>No rated game.</translation>
    </message>
    <message>
        <source>K reduzido para %1: %2 partidas × %3 passariam de %4.</source>
        <translation>K reduced to %1: %2 games × %3 would exceed %4.</translation>
    </message>
    <message>
        <source>brancas</source>
        <translation>white</translation>
    </message>
    <message>
        <source>pretas</source>
        <translation>black</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fed.</source>
        <translation>Fed.</translation>
    </message>
    <message>
        <source>ID FIDE</source>
        <translation>FIDE ID</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Origem do K</source>
        <translation>K source</translation>
    </message>
    <message>
        <source>Partidas</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Pontos</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Esperado</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>Variação</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Novo rating</source>
        <translation>New rating</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Rodada</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Adversário</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Rating do adversário</source>
        <translation>Opponent&apos;s rating</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>K × (R − E)</source>
        <translation>K × (R − E)</translation>
    </message>
    <message>
        <source>fora do cálculo: %1</source>
        <translation>left out: %1</translation>
    </message>
    <message>
        <source>%1 (limitada)</source>
        <translation>%1 (capped)</translation>
    </message>
    <message>
        <source>lista</source>
        <translation>list</translation>
    </message>
    <message>
        <source>1 partida a jogar, fora do cálculo.</source>
        <translation>1 game still to be played, left out.</translation>
    </message>
    <message>
        <source>%1 partidas a jogar, fora do cálculo.</source>
        <translation>%1 games still to be played, left out.</translation>
    </message>
    <message>
        <source>Verificar: %1</source>
        <translation>Check: %1</translation>
    </message>
    <message>
        <source>Abaixo de %1: na próxima lista o jogador aparece sem rating e passa a ser tratado como qualquer jogador sem rating.</source>
        <translation>Below %1: on the next list the player is shown as unrated and is then treated as any unrated player.</translation>
    </message>
    <message>
        <source>a jogar</source>
        <translation>to be played</translation>
    </message>
</context>
<context>
    <name>zul::tournament::RoundsPanel</name>
    <message>
        <source>todos contra todos</source>
        <translation>round robin</translation>
    </message>
    <message>
        <source>todos contra todos em dois turnos</source>
        <translation>double round robin</translation>
    </message>
    <message>
        <source>suíço, sistema holandês</source>
        <translation>Swiss, Dutch system</translation>
    </message>
    <message>
        <source>Rodada e&amp;xibida:</source>
        <translation>Round &amp;shown:</translation>
    </message>
    <message>
        <source>Rodada exibida</source>
        <translation>Round shown</translation>
    </message>
    <message>
        <source>Em&amp;parceirar rodada</source>
        <translation>&amp;Pair round</translation>
    </message>
    <message>
        <source>Desfa&amp;zer emparceiramento</source>
        <translation>&amp;Undo pairing</translation>
    </message>
    <message>
        <source>Só enquanto a rodada não tem nenhum resultado</source>
        <translation>Only while the round has no result</translation>
    </message>
    <message>
        <source>Imprimir a fol&amp;ha da rodada...</source>
        <translation>Pr&amp;int the round&apos;s sheet...</translation>
    </message>
    <message>
        <source>Exportar TRF&amp;16</source>
        <translation>Export TRF&amp;16</translation>
    </message>
    <message>
        <source>Grava o torneio no leiaute TRF16, para programas que só leem esse</source>
        <translation>Writes the tournament in the TRF16 layout, for programs that read only that</translation>
    </message>
    <message>
        <source>Mesas e res&amp;ultados (1 = 0 + −, Delete apaga):</source>
        <translation>Boards and resu&amp;lts (1 = 0 + −, Delete clears):</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Brancas</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Pretas</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Mesas e resultados</source>
        <translation>Boards and results</translation>
    </message>
    <message>
        <source>torneio</source>
        <translation>tournament</translation>
    </message>
    <message>
        <source>Salvar o torneio</source>
        <translation>Save the tournament</translation>
    </message>
    <message>
        <source>Torneios TRF (*.trf)</source>
        <translation>TRF tournaments (*.trf)</translation>
    </message>
    <message>
        <source>%1 não foi gravado por este programa (ou foi editado à mão). Gravar o torneio por cima dele?</source>
        <translation>%1 was not written by this program (or was edited by hand). Write the tournament over it?</translation>
    </message>
    <message>
        <source>%1 — %2, %3 rodadas, %4 jogadores. Arquivo: %5</source>
        <translation>%1 — %2, %3 rounds, %4 players. File: %5</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>O arquivo tem %1 linha(s) com problemas, listadas na primeira aba; emparceirar pede que sejam corrigidas.</source>
        <translation>The file has %1 line(s) with problems, listed in the first tab; pairing needs them mended.</translation>
    </message>
    <message>
        <source>Nenhum torneio em andamento: &quot;Novo torneio...&quot; cria um.</source>
        <translation>No tournament running: &quot;New tournament...&quot; creates one.</translation>
    </message>
    <message>
        <source>bye do emparceiramento, 1 ponto</source>
        <translation>pairing-allocated bye, 1 point</translation>
    </message>
    <message>
        <source>bye pedido, ½ ponto</source>
        <translation>requested bye, ½ point</translation>
    </message>
    <message>
        <source>bye pedido, 1 ponto</source>
        <translation>requested bye, 1 point</translation>
    </message>
    <message>
        <source>ausente</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sem mesa: %1.</source>
        <translation>Without a board: %1.</translation>
    </message>
    <message>
        <source>Emparceirando a rodada %1...</source>
        <translation>Pairing round %1...</translation>
    </message>
    <message>
        <source>A rodada %1 não foi emparceirada.</source>
        <translation>Round %1 was not paired.</translation>
    </message>
    <message>
        <source>Rodada %1 emparceirada.</source>
        <translation>Round %1 paired.</translation>
    </message>
    <message>
        <source>Emparceiramento da rodada %1 desfeito.</source>
        <translation>Pairing of round %1 undone.</translation>
    </message>
    <message>
        <source>%1 — rodada %2</source>
        <translation>%1 — round %2</translation>
    </message>
    <message>
        <source>Exportar TRF16</source>
        <translation>Export TRF16</translation>
    </message>
    <message>
        <source>O arquivo do torneio continua em TRF-2026: escolha outro nome para o TRF16.</source>
        <translation>The tournament file stays in TRF-2026: choose another name for the TRF16.</translation>
    </message>
    <message>
        <source>Exportado em %1.</source>
        <translation>Exported to %1.</translation>
    </message>
    <message>
        <source>Exportado em %1, com perdas:
%2</source>
        <translation>Exported to %1, with losses:
%2</translation>
    </message>
    <message>
        <source>folga, sem ponto</source>
        <translation>free round, no point</translation>
    </message>
    <message>
        <source>Imprimir &amp;quadros</source>
        <translation>Print &amp;charts</translation>
    </message>
    <message>
        <source>Classificação, tabela cruzada e quadro de resultados, vistos antes de imprimir</source>
        <translation>Standings, crosstable and wall chart, previewed before printing</translation>
    </message>
    <message>
        <source>&amp;Classificação...</source>
        <translation>&amp;Standings...</translation>
    </message>
    <message>
        <source>&amp;Tabela cruzada...</source>
        <translation>&amp;Crosstable...</translation>
    </message>
    <message>
        <source>&amp;Quadro de resultados...</source>
        <translation>&amp;Wall chart...</translation>
    </message>
</context>
<context>
    <name>zul::tournament::RunningEvent</name>
    <message>
        <source>Digite o nome do jogador.</source>
        <translation>Type the player&apos;s name.</translation>
    </message>
    <message>
        <source>O rating vai de 0 (sem rating) a 9999.</source>
        <translation>The rating goes from 0 (unrated) to 9999.</translation>
    </message>
    <message>
        <source>O ID FIDE tem no máximo 11 algarismos.</source>
        <translation>The FIDE ID has at most 11 digits.</translation>
    </message>
    <message>
        <source>Um suíço tem de 1 a %1 rodadas.</source>
        <translation>A Swiss has 1 to %1 rounds.</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1: %2</source>
        <translation>Could not open %1: %2</translation>
    </message>
    <message>
        <source>%1 passa de 64 MB.</source>
        <translation>%1 is over 64 MB.</translation>
    </message>
    <message>
        <source>O torneio já tem %1 jogadores, o máximo.</source>
        <translation>The tournament already has %1 players, the most it can.</translation>
    </message>
    <message>
        <source>Não há jogador nº %1.</source>
        <translation>There is no player no. %1.</translation>
    </message>
    <message>
        <source>Não há mais rodadas a emparceirar.</source>
        <translation>There are no more rounds to pair.</translation>
    </message>
    <message>
        <source>O nº %1 se retirou do torneio.</source>
        <translation>No. %1 has withdrawn from the tournament.</translation>
    </message>
    <message>
        <source>Um bye pedido vale meio ponto (H), nenhum (Z) ou um ponto (F).</source>
        <translation>A requested bye is worth half a point (H), none (Z) or a point (F).</translation>
    </message>
    <message>
        <source>Num todos contra todos todos se enfrentam: não há emparceiramento proibido.</source>
        <translation>In a round robin everyone meets everyone: no pairing is forbidden.</translation>
    </message>
    <message>
        <source>Escolha dois jogadores diferentes do torneio.</source>
        <translation>Choose two different players of the tournament.</translation>
    </message>
    <message>
        <source>São precisos ao menos dois jogadores.</source>
        <translation>At least two players are needed.</translation>
    </message>
    <message>
        <source>A rodada %1 ainda tem partidas sem resultado.</source>
        <translation>Round %1 still has games without a result.</translation>
    </message>
    <message>
        <source>O torneio já tem as %1 rodadas da tabela.</source>
        <translation>The tournament already has the table&apos;s %1 rounds.</translation>
    </message>
    <message>
        <source>A rodada %1 emparceira um jogador que não existe.</source>
        <translation>Round %1 pairs a player who does not exist.</translation>
    </message>
    <message>
        <source>A rodada %1 dá o bye a um jogador que não existe.</source>
        <translation>Round %1 gives the bye to a player who does not exist.</translation>
    </message>
    <message>
        <source>Nenhuma rodada foi emparceirada.</source>
        <translation>No round has been paired.</translation>
    </message>
    <message>
        <source>A rodada %1 já tem resultados: apague-os antes de desfazer o emparceiramento.</source>
        <translation>Round %1 already has results: clear them before undoing the pairing.</translation>
    </message>
    <message>
        <source>Um resultado é 1, =, 0, + ou -.</source>
        <translation>A result is 1, =, 0, + or -.</translation>
    </message>
    <message>
        <source>O nº %1 não joga de brancas na rodada %2.</source>
        <translation>No. %1 does not play white in round %2.</translation>
    </message>
    <message>
        <source>O adversário do nº %1 na rodada %2 não o tem como adversário.</source>
        <translation>The opponent of no. %1 in round %2 does not have him as opponent.</translation>
    </message>
    <message>
        <source>%1 não foi gravado por este programa: confirme antes de gravar por cima dele.</source>
        <translation>%1 was not written by this program: confirm before writing over it.</translation>
    </message>
    <message>
        <source>Num todos contra todos já emparceirado não entram jogadores: a tabela de Berger foi fixada pelo número de jogadores da rodada 1.</source>
        <translation>No player enters a round robin already paired: the Berger table was fixed by the number of players of round 1.</translation>
    </message>
    <message>
        <source>Num todos contra todos não há bye pedido: a ausência numa rodada perde por W.O.</source>
        <translation>A round robin has no requested byes: an absence from a round loses by forfeit.</translation>
    </message>
    <message>
        <source>Um bye se pede para uma rodada ainda não emparceirada: da %1 à %2.</source>
        <translation>A bye is asked for a round not yet paired: from %1 to %2.</translation>
    </message>
    <message>
        <source>Um bye de um ponto só se dá na próxima rodada a emparceirar.</source>
        <translation>A one-point bye is given only in the next round to be paired.</translation>
    </message>
</context>
<context>
    <name>zul::tournament::Standings</name>
    <message>
        <source>Rodada %1: %2 → %3</source>
        <translation>Round %1: %2 → %3</translation>
    </message>
    <message>
        <source>Empatados: nºs %1.</source>
        <translation>Level: nos. %1.</translation>
    </message>
    <message>
        <source>%1 (%2), art. %3 do regulamento de desempates da FIDE: %4</source>
        <translation>%1 (%2), art. %3 of FIDE&apos;s tie-break regulations: %4</translation>
    </message>
    <message>
        <source>sem valor</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>Não há empate a desfazer neste ponto da lista.</source>
        <translation>No tie left to break at this point of the list.</translation>
    </message>
    <message>
        <source>nº %1</source>
        <translation>no. %1</translation>
    </message>
    <message>
        <source>nº %1 %2</source>
        <translation>no. %1 %2</translation>
    </message>
    <message>
        <source>o registro 212 nomeia desempates que este programa não conhece: %1; os outros valem.</source>
        <translation>record 212 names tie-breaks this program does not know: %1; the others stand.</translation>
    </message>
    <message>
        <source>Rodada %1: %2 — W.O., que num suíço não conta (art. 6.3)</source>
        <translation>Round %1: %2 — a forfeit, which does not count in a Swiss (art. 6.3)</translation>
    </message>
    <message>
        <source>Nem todos os empatados jogaram entre si: só separa quem nenhum resultado das partidas que faltam alcançaria (art. 6.2).</source>
        <translation>Not all the tied players met: it separates only a player whom no result of the missing games could catch (art. 6.2).</translation>
    </message>
    <message>
        <source>O confronto direto não os separa.</source>
        <translation>Direct encounter does not separate them.</translation>
    </message>
    <message>
        <source>Confronto direto: %1.º entre os %2.</source>
        <translation>Direct encounter: place %1 of the %2.</translation>
    </message>
    <message>
        <source>Confronto direto: segue empatado com outros %1.</source>
        <translation>Direct encounter: still level with %1 others.</translation>
    </message>
    <message>
        <source>C.07, texto de 2026 (em vigor desde 1.º de março de 2026)</source>
        <translation>C.07, the 2026 text (in force since 1 March 2026)</translation>
    </message>
    <message>
        <source>C.07, texto de 2024 (em vigor de setembro de 2023 a fevereiro de 2026)</source>
        <translation>C.07, the 2024 text (in force from September 2023 to February 2026)</translation>
    </message>
    <message>
        <source>O arquivo é de um torneio por equipes (registros 013 e 310): esta classificação é a individual; a das equipes não é calculada.</source>
        <translation>The file is a team event&apos;s (records 013 and 310): these are the individual standings; the team standings are not computed.</translation>
    </message>
    <message>
        <source>nº %1, rodada %2: «=» sem adversário, lido como bye de meio ponto (H).</source>
        <translation>no. %1, round %2: «=» with no opponent, read as a half-point bye (H).</translation>
    </message>
    <message>
        <source>A rodada %1 só tem byes pedidos de antemão, sem partidas: conta como ainda não jogada.</source>
        <translation>Round %1 holds only byes asked for ahead, no games: it counts as not yet played.</translation>
    </message>
    <message>
        <source>Regras de desempate: %1, escolhido pelo árbitro.</source>
        <translation>Tie-break rules: %1, chosen by the arbiter.</translation>
    </message>
    <message>
        <source>Regras de desempate: %1; o arquivo não dá a data de início (registro 042), vale o texto de hoje.</source>
        <translation>Tie-break rules: %1; the file gives no start date (record 042), so today&apos;s text applies.</translation>
    </message>
    <message>
        <source>Regras de desempate: %1, pela data de início do torneio (%2).</source>
        <translation>Tie-break rules: %1, by the event&apos;s start date (%2).</translation>
    </message>
    <message numerus="yes">
        <source>mais %n problema(s), a partir da linha %1, não listado(s).</source>
        <translation>
            <numerusform>%n more problem, from line %1 on, not listed.</numerusform>
            <numerusform>%n more problems, from line %1 on, not listed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::tournament::StandingsExport</name>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fed</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Classificação final</source>
        <translation>Final standings</translation>
    </message>
    <message>
        <source>Classificação final — %1</source>
        <translation>Final standings — %1</translation>
    </message>
    <message>
        <source>%1: %2 (art. %3)</source>
        <translation>%1: %2 (art. %3)</translation>
    </message>
    <message>
        <source>Problema do arquivo: %1</source>
        <translation>Problem of the file: %1</translation>
    </message>
    <message>
        <source>Não foi possível criar %1: %2</source>
        <translation>Could not create %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível escrever o PDF em %1.</source>
        <translation>Could not write the PDF to %1.</translation>
    </message>
    <message>
        <source>Desempates pelo regulamento da FIDE, %1 — %2</source>
        <translation>Tie-breaks by FIDE&apos;s regulations, %1 — %2</translation>
    </message>
</context>
<context>
    <name>zul::tournament::StandingsPanel</name>
    <message>
        <source>&amp;Desempates, na ordem:</source>
        <translation>Tie-&amp;breaks, in order:</translation>
    </message>
    <message>
        <source>Desempates, na ordem</source>
        <translation>Tie-breaks, in order</translation>
    </message>
    <message>
        <source>Desempate a acrescentar</source>
        <translation>Tie-break to add</translation>
    </message>
    <message>
        <source>Acr&amp;escentar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Reti&amp;rar</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>S&amp;ubir</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>De&amp;scer</source>
        <translation>Do&amp;wn</translation>
    </message>
    <message>
        <source>Os do &amp;torneio</source>
        <translation>The &amp;event&apos;s</translation>
    </message>
    <message>
        <source>Os desempates que o arquivo nomeia, ou os de praxe para o tipo de torneio</source>
        <translation>The tie-breaks the file names, or the usual ones for the kind of event</translation>
    </message>
    <message>
        <source>&amp;Classificação final:</source>
        <translation>&amp;Final standings:</translation>
    </message>
    <message>
        <source>Classificação final</source>
        <translation>Final standings</translation>
    </message>
    <message>
        <source>Como se c&amp;hegou aos valores do jogador selecionado:</source>
        <translation>How the &amp;selected player&apos;s values were reached:</translation>
    </message>
    <message>
        <source>Como se chegou aos valores do jogador selecionado</source>
        <translation>How the selected player&apos;s values were reached</translation>
    </message>
    <message>
        <source>&amp;Problemas do arquivo que tocam a classificação:</source>
        <translation>&amp;Problems of the file that touch the standings:</translation>
    </message>
    <message>
        <source>Problemas do arquivo que tocam a classificação</source>
        <translation>Problems of the file that touch the standings</translation>
    </message>
    <message>
        <source>Salvar em CS&amp;V...</source>
        <translation>Save as CS&amp;V...</translation>
    </message>
    <message>
        <source>Salvar em PD&amp;F...</source>
        <translation>Save as P&amp;DF...</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>O arquivo tem problemas que tocam este jogador; veja a lista abaixo.</source>
        <translation>The file has problems that touch this player; see the list below.</translation>
    </message>
    <message>
        <source>%1: %2.º lugar, %3 pontos (dos resultados)</source>
        <translation>%1: place %2, %3 points (from the results)</translation>
    </message>
    <message>
        <source>-classificacao</source>
        <translation>-standings</translation>
    </message>
    <message>
        <source>Salvo em %1.</source>
        <translation>Saved to %1.</translation>
    </message>
    <message>
        <source>Salvar classificação como CSV</source>
        <translation>Save standings as CSV</translation>
    </message>
    <message>
        <source>Planilhas CSV (*.csv)</source>
        <translation>CSV spreadsheets (*.csv)</translation>
    </message>
    <message>
        <source>Salvar classificação como PDF</source>
        <translation>Save standings as PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>I&amp;mprimir...</source>
        <translation>Pr&amp;int...</translation>
    </message>
    <message>
        <source>Imprime a classificação com as mesmas páginas do PDF, vistas antes</source>
        <translation>Prints the standings on the same pages as the PDF, previewed first</translation>
    </message>
    <message>
        <source>Te&amp;xto das regras:</source>
        <translation>Rules te&amp;xt:</translation>
    </message>
    <message>
        <source>Texto das regras de desempate</source>
        <translation>Text of the tie-break rules</translation>
    </message>
    <message>
        <source>O da data de início do torneio</source>
        <translation>The one of the event&apos;s start date</translation>
    </message>
    <message>
        <source>C.07 de 2024</source>
        <translation>C.07 of 2024</translation>
    </message>
    <message>
        <source>C.07 de 2026</source>
        <translation>C.07 of 2026</translation>
    </message>
    <message>
        <source>Rating dos adversários sem rating</source>
        <translation>Rating of unrated opponents</translation>
    </message>
    <message>
        <source>ficam de fora</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>O rating que o regulamento do torneio dá aos sem rating nos desempates por rating</source>
        <translation>The rating the event&apos;s regulations give the unrated in the rating-based tie-breaks</translation>
    </message>
    <message>
        <source>Rating dos &amp;adversários sem rating:</source>
        <translation>Ratin&amp;g of unrated opponents:</translation>
    </message>
    <message>
        <source>W.O. conta no confronto direto</source>
        <translation>Forfeits count in direct encounter</translation>
    </message>
    <message>
        <source>Num suíço, só quando o regulamento do torneio o diz (art. 6.3); num todos-contra-todos sempre conta</source>
        <translation>In a Swiss, only when the event&apos;s regulations say so (art. 6.3); in a round robin they always count</translation>
    </message>
    <message>
        <source>%1: %2.º lugar, 1 ponto (dos resultados)</source>
        <translation>%1: place %2, 1 point (from the results)</translation>
    </message>
    <message>
        <source>Cancelar cálculo</source>
        <translation>Cancel calculation</translation>
    </message>
    <message>
        <source>Deixa a classificação mostrada e a lista de desempates que a deu</source>
        <translation>Keeps the standings shown and the tie-break list that gave them</translation>
    </message>
    <message>
        <source>Classificando…</source>
        <translation>Ranking…</translation>
    </message>
</context>
<context>
    <name>zul::tournament::StandingsSheet</name>
    <message>
        <source>Classificação</source>
        <translation>Standings</translation>
    </message>
    <message>
        <source>Classificação — %1</source>
        <translation>Standings — %1</translation>
    </message>
    <message>
        <source>Antes da primeira rodada</source>
        <translation>Before the first round</translation>
    </message>
    <message>
        <source>Depois da rodada %1 de %2</source>
        <translation>After round %1 of %2</translation>
    </message>
    <message>
        <source>Tít</source>
        <translation>Tit</translation>
    </message>
    <message>
        <source>%1: %2 (art. %3)</source>
        <translation>%1: %2 (art. %3)</translation>
    </message>
    <message>
        <source>Problema do arquivo: %1</source>
        <translation>Problem of the file: %1</translation>
    </message>
</context>
<context>
    <name>zul::tournament::TieBreaks</name>
    <message>
        <source>bye do emparceiramento</source>
        <translation>pairing-allocated bye</translation>
    </message>
    <message>
        <source>vitória por W.O.</source>
        <translation>forfeit win</translation>
    </message>
    <message>
        <source>derrota por W.O.</source>
        <translation>forfeit loss</translation>
    </message>
    <message>
        <source>bye de um ponto</source>
        <translation>full-point bye</translation>
    </message>
    <message>
        <source>bye de meio ponto pedido</source>
        <translation>requested half-point bye</translation>
    </message>
    <message>
        <source>ausência (bye de zero ponto)</source>
        <translation>absence (zero-point bye)</translation>
    </message>
    <message>
        <source>ainda não jogada</source>
        <translation>not yet played</translation>
    </message>
    <message>
        <source>partida que as duas linhas não confirmam</source>
        <translation>game the two lines do not confirm</translation>
    </message>
    <message>
        <source>partida jogada</source>
        <translation>game played</translation>
    </message>
    <message>
        <source>venceu</source>
        <translation>beat</translation>
    </message>
    <message>
        <source>empatou com</source>
        <translation>drew with</translation>
    </message>
    <message>
        <source>perdeu para</source>
        <translation>lost to</translation>
    </message>
    <message>
        <source>Rodada %1: %2 → %3</source>
        <translation>Round %1: %2 → %3</translation>
    </message>
    <message>
        <source> — cortada: rodada não jogada por vontade do jogador, cortada antes das outras (art. 16.5)</source>
        <translation> — cut: a round the player chose not to play, cut before the others (art. 16.5)</translation>
    </message>
    <message>
        <source> — cortada: a menor (art. 14)</source>
        <translation> — cut: the lowest (art. 14)</translation>
    </message>
    <message>
        <source> — cortada: a maior (art. 14)</source>
        <translation> — cut: the highest (art. 14)</translation>
    </message>
    <message>
        <source>%1, %2 pontos</source>
        <translation>%1, %2 points</translation>
    </message>
    <message>
        <source>%1, %2 pontos (%3 no torneio; a ausência final conta como empate, art. 16.3)</source>
        <translation>%1, %2 points (%3 in the event; the final absence counts as a draw, art. 16.3)</translation>
    </message>
    <message>
        <source>%1: adversário fictício com os pontos do próprio jogador, %2 (art. 16.4)</source>
        <translation>%1: dummy opponent with the player&apos;s own points, %2 (art. 16.4)</translation>
    </message>
    <message>
        <source>Rodada %1: %2 → Buchholz %3</source>
        <translation>Round %1: %2 → Buchholz %3</translation>
    </message>
    <message>
        <source>%1 %2 × %3</source>
        <translation>%1 %2 × %3</translation>
    </message>
    <message>
        <source>Rodada %1: %2 %3 → %4</source>
        <translation>Round %1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Rodada %1: %2</source>
        <translation>Round %1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Nenhum adversário com rating numa partida jogada.</source>
        <translation>No rated opponent in a game played.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3 (arredondado)</source>
        <translation>%1 ÷ %2 = %3 (rounded)</translation>
    </message>
    <message>
        <source>Ra = %1 (%2 adversários), p = %3 de %4 = %5 → dp = %6 (tabela 8.1.1 das regras de rating)</source>
        <translation>Ra = %1 (%2 opponents), p = %3 of %4 = %5 → dp = %6 (table 8.1.1 of the rating regulations)</translation>
    </message>
    <message>
        <source>Com %1 a soma dos esperados é %2, o menor rating que alcança os %3 pontos (tabela 8.1.2)</source>
        <translation>At %1 the expected scores sum to %2, the lowest rating that reaches the %3 points (table 8.1.2)</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>Confronto direto</source>
        <translation>Direct encounter</translation>
    </message>
    <message>
        <source>WIN</source>
        <translation>WIN</translation>
    </message>
    <message>
        <source>Vitórias, jogadas ou não</source>
        <translation>Wins, played or not</translation>
    </message>
    <message>
        <source>WON</source>
        <translation>WON</translation>
    </message>
    <message>
        <source>Vitórias no tabuleiro</source>
        <translation>Wins over the board</translation>
    </message>
    <message>
        <source>BPG</source>
        <translation>BPG</translation>
    </message>
    <message>
        <source>Partidas com as pretas</source>
        <translation>Games with Black</translation>
    </message>
    <message>
        <source>BWG</source>
        <translation>BWG</translation>
    </message>
    <message>
        <source>Vitórias com as pretas</source>
        <translation>Wins with Black</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Soma das pontuações progressivas</source>
        <translation>Sum of progressive scores</translation>
    </message>
    <message>
        <source>GE</source>
        <translation>GE</translation>
    </message>
    <message>
        <source>Rodadas em que escolheu jogar</source>
        <translation>Rounds elected to play</translation>
    </message>
    <message>
        <source>REP</source>
        <translation>REP</translation>
    </message>
    <message>
        <source>BH</source>
        <translation>BH</translation>
    </message>
    <message>
        <source>Buchholz</source>
        <translation>Buchholz</translation>
    </message>
    <message>
        <source>FB</source>
        <translation>FB</translation>
    </message>
    <message>
        <source>Buchholz antecipado (Fore Buchholz)</source>
        <translation>Fore Buchholz</translation>
    </message>
    <message>
        <source>AOB</source>
        <translation>AOB</translation>
    </message>
    <message>
        <source>Média do Buchholz dos adversários</source>
        <translation>Average of opponents&apos; Buchholz</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>Sonneborn-Berger</source>
        <translation>Sonneborn-Berger</translation>
    </message>
    <message>
        <source>KS</source>
        <translation>KS</translation>
    </message>
    <message>
        <source>Koya</source>
        <translation>Koya</translation>
    </message>
    <message>
        <source>ARO</source>
        <translation>ARO</translation>
    </message>
    <message>
        <source>Média de rating dos adversários</source>
        <translation>Average rating of opponents</translation>
    </message>
    <message>
        <source>TPR</source>
        <translation>TPR</translation>
    </message>
    <message>
        <source>Performance no torneio</source>
        <translation>Tournament performance rating</translation>
    </message>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
    <message>
        <source>Performance perfeita</source>
        <translation>Perfect tournament performance</translation>
    </message>
    <message>
        <source>APRO</source>
        <translation>APRO</translation>
    </message>
    <message>
        <source>Média das performances dos adversários</source>
        <translation>Average performance rating of opponents</translation>
    </message>
    <message>
        <source>APPO</source>
        <translation>APPO</translation>
    </message>
    <message>
        <source>Média das performances perfeitas dos adversários</source>
        <translation>Average perfect performance of opponents</translation>
    </message>
    <message>
        <source>%1-C%2</source>
        <translation>%1-C%2</translation>
    </message>
    <message>
        <source>%1-M%2</source>
        <translation>%1-M%2</translation>
    </message>
    <message>
        <source>%1, corte de %2</source>
        <translation>%1, cut %2</translation>
    </message>
    <message>
        <source>%1, mediana de %2</source>
        <translation>%1, median %2</translation>
    </message>
    <message>
        <source>Os pontos contam as partidas da última rodada (%1) como empates; um W.O. não é partida e fica como foi (art. 8.2).</source>
        <translation>The scores count the games of the last round (%1) as draws; a forfeit is no game and stays as it was (art. 8.2).</translation>
    </message>
    <message>
        <source>Rodada %1: %2 — sem adversário a contar</source>
        <translation>Round %1: %2 — no opponent to count</translation>
    </message>
    <message>
        <source>%1 (rodada %2)</source>
        <translation>%1 (round %2)</translation>
    </message>
    <message>
        <source>%1, sem rating: o do regulamento do torneio</source>
        <translation>%1, unrated: the event regulations&apos; rating</translation>
    </message>
    <message>
        <source>Sem rating, fora do cálculo: %1.</source>
        <translation>Unrated, left out: %1.</translation>
    </message>
    <message>
        <source>pontos depois da rodada</source>
        <translation>score after the round</translation>
    </message>
    <message>
        <source>Os resultados do arquivo já estão em pontos de 1, ½ e 0.</source>
        <translation>The file&apos;s results are in points of 1, ½ and 0 already.</translation>
    </message>
    <message>
        <source>Número inicial %1: o menor vem antes.</source>
        <translation>Pairing number %1: the lower comes first.</translation>
    </message>
    <message>
        <source>Rating do jogador: %1.</source>
        <translation>The player&apos;s rating: %1.</translation>
    </message>
    <message>
        <source>Jogador sem rating.</source>
        <translation>Unrated player.</translation>
    </message>
    <message>
        <source>%1: adversário fictício com %2, os pontos do adversário, menores que os do próprio jogador (%3) (art. 16.4.1)</source>
        <translation>%1: dummy opponent with %2, the opponent&apos;s points, below the player&apos;s own (%3) (art. 16.4.1)</translation>
    </message>
    <message>
        <source>%1: adversário fictício com %2, metade das rodadas, menos que os pontos do próprio jogador (%3) (art. 16.4.2)</source>
        <translation>%1: dummy opponent with %2, half the rounds, below the player&apos;s own points (%3) (art. 16.4.2)</translation>
    </message>
    <message>
        <source>STD</source>
        <translation>STD</translation>
    </message>
    <message>
        <source>Pontos-padrão</source>
        <translation>Standard points</translation>
    </message>
    <message>
        <source>TPN</source>
        <translation>TPN</translation>
    </message>
    <message>
        <source>Número inicial</source>
        <translation>Pairing number</translation>
    </message>
    <message>
        <source>RTNG</source>
        <translation>RTNG</translation>
    </message>
    <message>
        <source>Rating do jogador</source>
        <translation>The player&apos;s rating</translation>
    </message>
    <message>
        <source> — cortada: o adversário de menos pontos (art. 14)</source>
        <translation> — cut: the lowest-scored opponent (art. 14)</translation>
    </message>
    <message>
        <source> — cortada: o adversário de mais pontos (art. 14)</source>
        <translation> — cut: the highest-scored opponent (art. 14)</translation>
    </message>
    <message numerus="yes">
        <source>%1 ÷ %n adversário(s)</source>
        <translation>
            <numerusform>%1 ÷ %n opponent</numerusform>
            <numerusform>%1 ÷ %n opponents</numerusform>
        </translation>
    </message>
    <message>
        <source>1 ponto × %1</source>
        <translation>1 point × %1</translation>
    </message>
    <message>
        <source>%1 pontos × %2</source>
        <translation>%1 points × %2</translation>
    </message>
    <message numerus="yes">
        <source>Adversários com pelo menos 1 ponto (metade do máximo de %n rodada(s)):</source>
        <translation>
            <numerusform>Opponents with at least 1 point (half the maximum of %n round):</numerusform>
            <numerusform>Opponents with at least 1 point (half the maximum of %n rounds):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adversários com pelo menos %1 pontos (metade do máximo de %n rodada(s)):</source>
        <translation>
            <numerusform>Opponents with at least %1 points (half the maximum of %n round):</numerusform>
            <numerusform>Opponents with at least %1 points (half the maximum of %n rounds):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, 1 ponto</source>
        <translation>%1, 1 point</translation>
    </message>
    <message>
        <source>%1, 1 ponto (%2 no torneio; a ausência final conta como empate, art. 16.3)</source>
        <translation>%1, 1 point (%2 in the event; the final absence counts as a draw, art. 16.3)</translation>
    </message>
    <message>
        <source>folga do todos contra todos, sem ponto</source>
        <translation>round robin&apos;s free round, no point</translation>
    </message>
</context>
<context>
    <name>zul::tournament::TitleNorms</name>
    <message>
        <source>%1 por W.O.</source>
        <translation>%1 by forfeit</translation>
    </message>
    <message>
        <source>%1 sem lance</source>
        <translation>%1 without a move</translation>
    </message>
    <message>
        <source> (não contam: %1)</source>
        <translation> (not counted: %1)</translation>
    </message>
    <message>
        <source>federação do jogador não informada</source>
        <translation>player&apos;s federation not given</translation>
    </message>
    <message>
        <source>%1 de %2 adversários da federação do jogador, máximo 3/5</source>
        <translation>%1 of %2 opponents from the player&apos;s federation, at most 3/5</translation>
    </message>
    <message>
        <source>nenhum adversário com federação</source>
        <translation>no opponent with a federation</translation>
    </message>
    <message>
        <source>%1 de %2 adversários de %3, máximo 2/3</source>
        <translation>%1 of %2 opponents from %3, at most 2/3</translation>
    </message>
    <message>
        <source>%1 de %2 adversários titulados (sem CM e WCM), mínimo a metade</source>
        <translation>%1 of %2 opponents titled (CM and WCM not counted), at least half</translation>
    </message>
    <message>
        <source>%1 de %2 adversários %3 ou acima, mínimo 3 e um terço</source>
        <translation>%1 of %2 opponents %3 or higher, at least 3 and a third</translation>
    </message>
    <message>
        <source>; o adversário da rodada %1 conta %2 em vez de %3 (piso)</source>
        <translation>; the opponent of round %1 counts %2 instead of %3 (floor)</translation>
    </message>
    <message>
        <source>Ra %1, mínimo %2</source>
        <translation>Ra %1, at least %2</translation>
    </message>
    <message>
        <source>Rp %1 = Ra %2 + dp %3 (p = %4), mínimo %5</source>
        <translation>Rp %1 = Ra %2 + dp %3 (p = %4), at least %5</translation>
    </message>
    <message>
        <source>Partidas</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Federações estrangeiras</source>
        <translation>Foreign federations</translation>
    </message>
    <message>
        <source>Própria federação</source>
        <translation>Own federation</translation>
    </message>
    <message>
        <source>Uma só federação</source>
        <translation>Any one federation</translation>
    </message>
    <message>
        <source>Adversários titulados</source>
        <translation>Titled opponents</translation>
    </message>
    <message>
        <source>Adversários com o título ou acima</source>
        <translation>Opponents with the title or higher</translation>
    </message>
    <message>
        <source>Média dos adversários (Ra)</source>
        <translation>Opponents&apos; average (Ra)</translation>
    </message>
    <message>
        <source>Pontuação mínima</source>
        <translation>Least score</translation>
    </message>
    <message>
        <source>Performance (Rp)</source>
        <translation>Performance (Rp)</translation>
    </message>
    <message>
        <source>norma só para mulheres</source>
        <translation>norm for women only</translation>
    </message>
    <message>
        <source>título do jogador ilegível: &quot;%1&quot;</source>
        <translation>player&apos;s title unreadable: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>o jogador já tem o título %1</source>
        <translation>the player already holds the %1 title</translation>
    </message>
    <message>
        <source>pode buscar a norma de %1</source>
        <translation>may seek the %1 norm</translation>
    </message>
    <message>
        <source>nada mais</source>
        <translation>nothing more</translation>
    </message>
    <message>
        <source>empate</source>
        <translation>a draw</translation>
    </message>
    <message>
        <source>vitória</source>
        <translation>a win</translation>
    </message>
    <message>
        <source>; com o bye do emparceiramento da rodada %1, contam como %2 (1.4.1c)</source>
        <translation>; with the pairing-allocated bye of round %1, they count as %2 (1.4.1c)</translation>
    </message>
    <message>
        <source>; com o W.O. a favor da rodada %1, contam como %2 (1.4.1c)</source>
        <translation>; with the forfeit win of round %1, they count as %2 (1.4.1c)</translation>
    </message>
    <message>
        <source>; o W.O. a favor da última rodada (%1) conta como derrota (1.4.2c)</source>
        <translation>; the forfeit win of the last round (%1) counts as a loss (1.4.2c)</translation>
    </message>
    <message>
        <source>isento (1.4.3d): %1; </source>
        <translation>exempt (1.4.3d): %1; </translation>
    </message>
    <message>
        <source>isenção do 1.4.3d não se pode julgar: %1; </source>
        <translation>the 1.4.3d exemption cannot be judged: %1; </translation>
    </message>
    <message>
        <source>não é todos contra todos%1: as rodadas depois da norma e vitórias podem ficar de fora</source>
        <translation>not a round robin%1: the rounds after the norm and games won may be left out</translation>
    </message>
    <message>
        <source>todos contra todos%1: contam todas as rodadas; vitórias ficam de fora só se o torneio inteiro tem a mistura de adversários</source>
        <translation>round robin%1: every round counts; games won are left out only where the whole event has the opponents&apos; mix</translation>
    </message>
    <message>
        <source>Sistema de emparceiramento</source>
        <translation>Pairing system</translation>
    </message>
    <message>
        <source>%1 contra adversário sem rating e sem pontos (1.4.2b)</source>
        <translation>%1 against an unrated opponent without points (1.4.2b)</translation>
    </message>
    <message>
        <source>; no máximo %1 partidas (1.7)</source>
        <translation>; at most %1 games (1.7)</translation>
    </message>
    <message>
        <source>sexo não informado no arquivo</source>
        <translation>sex not given in the file</translation>
    </message>
    <message>
        <source>sexo não informado no arquivo (&quot;%1&quot; não é m, w nem f)</source>
        <translation>sex not given in the file (&quot;%1&quot; is not m, w or f)</translation>
    </message>
    <message numerus="yes">
        <source>%n jogada(s), mínimo %1</source>
        <translation>
            <numerusform>%n played, at least %1</numerusform>
            <numerusform>%n played, at least %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bye(s)</source>
        <translation>
            <numerusform>%n bye</numerusform>
            <numerusform>%n byes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n ponto(s) inteiro(s) acima do exigido: a norma conta como %1 partidas (1.4.1d)</source>
        <translation>
            <numerusform>; %n whole point above the least needed: the norm counts as %1 games (1.4.1d)</numerusform>
            <numerusform>; %n whole points above the least needed: the norm counts as %1 games (1.4.1d)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) FID não conta(m) como federação</source>
        <translation>
            <numerusform>; %n FID opponent counts as no federation</numerusform>
            <numerusform>; %n FID opponents count as no federation</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) sem federação no arquivo</source>
        <translation>
            <numerusform>; %n opponent without a federation in the file</numerusform>
            <numerusform>; %n opponents without a federation in the file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>federação do jogador não informada; %n federação(ões) entre os adversários</source>
        <translation>
            <numerusform>player&apos;s federation not given; %n federation among the opponents</numerusform>
            <numerusform>player&apos;s federation not given; %n federations among the opponents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n federação(ões) além da do jogador, mínimo 2</source>
        <translation>
            <numerusform>%n federation besides the player&apos;s, at least 2</numerusform>
            <numerusform>%n federations besides the player&apos;s, at least 2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) com título ilegível ou fora do arquivo</source>
        <translation>
            <numerusform>; %n opponent with a title unreadable or not in the file</numerusform>
            <numerusform>; %n opponents with a title unreadable or not in the file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) sem rating conta(m) %1</source>
        <translation>
            <numerusform>; %n unrated opponent counts %1</numerusform>
            <numerusform>; %n unrated opponents count %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) fora do arquivo, sem rating conhecido</source>
        <translation>
            <numerusform>; %n opponent not in the file, rating unknown</numerusform>
            <numerusform>; %n opponents not in the file, rating unknown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>1 ponto em %n partida(s), mínimo 35%</source>
        <translation>
            <numerusform>1 point in %n game, at least 35%</numerusform>
            <numerusform>1 point in %n games, at least 35%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pontos em %n partida(s), mínimo 35%</source>
        <translation>
            <numerusform>%1 points in %n game, at least 35%</numerusform>
            <numerusform>%1 points in %n games, at least 35%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>todos contra todos%1: contam todas as rodadas, e falta(m) %n por jogar</source>
        <translation>
            <numerusform>round robin%1: every round counts, and %n still to play</numerusform>
            <numerusform>round robin%1: every round counts, and %n still to play</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n partida(s) contra adversário sem rating que não pontuou contra os com rating não conta(m)</source>
        <translation>
            <numerusform>; %n game against an unrated opponent who scored nothing against rated players does not count</numerusform>
            <numerusform>; %n games against an unrated opponent who scored nothing against rated players do not count</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mínimo de %1 partidas; o torneio tem %n rodada(s)</source>
        <translation>
            <numerusform>at least %1 games; the event has %n round</numerusform>
            <numerusform>at least %1 games; the event has %n rounds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::tournament::TournamentReport</name>
    <message>
        <source>W.O.: partida não jogada</source>
        <translation>forfeit: game not played</translation>
    </message>
    <message>
        <source>menos de um lance: não vale rating</source>
        <translation>less than one move: not rated</translation>
    </message>
    <message>
        <source>bye de meio ponto</source>
        <translation>half-point bye</translation>
    </message>
    <message>
        <source>bye de um ponto</source>
        <translation>full-point bye</translation>
    </message>
    <message>
        <source>bye do emparceiramento</source>
        <translation>pairing-allocated bye</translation>
    </message>
    <message>
        <source>sem partida</source>
        <translation>no game</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>adversário ilegível</source>
        <translation>unreadable opponent</translation>
    </message>
    <message>
        <source>adversário sem rating</source>
        <translation>unrated opponent</translation>
    </message>
    <message>
        <source>a jogar</source>
        <translation>to be played</translation>
    </message>
    <message>
        <source>E mais %1 linhas com problemas.</source>
        <translation>And %1 more lines with problems.</translation>
    </message>
</context>
<context>
    <name>zul::tournament::TrfReader</name>
    <message>
        <source>O arquivo está vazio.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>O arquivo não é um TRF: tem conteúdo binário, não texto.</source>
        <translation>The file is not a TRF: it holds binary content, not text.</translation>
    </message>
    <message>
        <source>O arquivo não é um TRF (relatório de torneio da FIDE): não há nenhuma linha de jogador (registro 001).</source>
        <translation>The file is not a TRF (FIDE tournament report file): it has no player line (record 001).</translation>
    </message>
    <message>
        <source>o número inicial (colunas 5-8) não é um número: %1; a linha fica fora do relatório.</source>
        <translation>the starting rank (columns 5-8) is not a number: %1; the line is left out of the report.</translation>
    </message>
    <message>
        <source>o rating (colunas 49-52) não é um número: %1</source>
        <translation>the rating (columns 49-52) is not a number: %1</translation>
    </message>
    <message>
        <source>o ID FIDE (colunas 58-68) não é um número: %1</source>
        <translation>the FIDE ID (columns 58-68) is not a number: %1</translation>
    </message>
    <message>
        <source>nº %1: %2.</source>
        <translation>no. %1: %2.</translation>
    </message>
    <message>
        <source>rodada %1</source>
        <translation>round %1</translation>
    </message>
    <message>
        <source>%1 cortada: %2</source>
        <translation>%1 cut short: %2</translation>
    </message>
    <message>
        <source>%1: o adversário não é um número: %2</source>
        <translation>%1: the opponent is not a number: %2</translation>
    </message>
    <message>
        <source>%1 fora das colunas: %2</source>
        <translation>%1 out of its columns: %2</translation>
    </message>
    <message>
        <source>%1: cor desconhecida: %2</source>
        <translation>%1: unknown colour: %2</translation>
    </message>
    <message>
        <source>%1: resultado desconhecido: %2</source>
        <translation>%1: unknown result: %2</translation>
    </message>
    <message>
        <source>%1 cortada: falta o resultado contra o nº %2</source>
        <translation>%1 cut short: the result against no. %2 is missing</translation>
    </message>
    <message>
        <source>%1: bye (%2) com adversário, nº %3</source>
        <translation>%1: bye (%2) with an opponent, no. %3</translation>
    </message>
    <message>
        <source>%1: resultado %2 sem adversário</source>
        <translation>%1: result %2 without an opponent</translation>
    </message>
    <message>
        <source>brancas</source>
        <translation>white</translation>
    </message>
    <message>
        <source>pretas</source>
        <translation>black</translation>
    </message>
    <message>
        <source>sem cor</source>
        <translation>no colour</translation>
    </message>
    <message>
        <source>o número inicial %1 aparece em mais de uma linha (linhas %2).</source>
        <translation>starting rank %1 appears on more than one line (lines %2).</translation>
    </message>
    <message>
        <source>nº %1, rodada %2: o adversário nº %3 não está na lista de jogadores.</source>
        <translation>no. %1, round %2: opponent no. %3 is not in the list of players.</translation>
    </message>
    <message>
        <source>nº %1, rodada %2: joga com o nº %3, mas a linha %4 do nº %3 dá %5.</source>
        <translation>no. %1, round %2: plays no. %3, but line %4 of no. %3 gives %5.</translation>
    </message>
    <message>
        <source>o adversário nº %1</source>
        <translation>opponent no. %1</translation>
    </message>
    <message>
        <source>nenhum adversário</source>
        <translation>no opponent</translation>
    </message>
    <message>
        <source>nº %1, rodada %2: %3 com %4 contradiz a linha %5 do nº %6 (%7 com %8).</source>
        <translation>no. %1, round %2: %3 with %4 contradicts line %5 of no. %6 (%7 with %8).</translation>
    </message>
    <message>
        <source>O arquivo não é um TRF: não é um arquivo comum.</source>
        <translation>The file is not a TRF: it is not a regular file.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo: %1</source>
        <translation>Could not open the file: %1</translation>
    </message>
    <message>
        <source>O arquivo não é um TRF: é grande demais (%1 bytes).</source>
        <translation>The file is not a TRF: it is too large (%1 bytes).</translation>
    </message>
    <message>
        <source>mais %1 problemas, a partir desta linha, não listados; os jogadores que eles tocam estão sem cálculo.</source>
        <translation>%1 more problems, from this line on, not listed; the players they touch have no calculation.</translation>
    </message>
    <message>
        <source>mais de %1 linhas de jogador: as %2 seguintes, a partir desta, ficam fora do relatório.</source>
        <translation>more than %1 player lines: the %2 that follow, from this one on, are left out of the report.</translation>
    </message>
    <message>
        <source>o arquivo não tem datas (registros 042, 052 e 132): o ano do cálculo faz as vezes do ano do torneio, e o K de quem faz 18 anos perto dele fica em dúvida.</source>
        <translation>the file has no dates (records 042, 052 and 132): the year of the calculation stands for the event&apos;s year, and the K of whoever turns 18 about then is in doubt.</translation>
    </message>
    <message>
        <source>o código de registro é %1, não 001, numa linha com a forma de uma linha de jogador (nº %2); a linha fica fora do relatório.</source>
        <translation>the record code is %1, not 001, on a line laid out as a player&apos;s (no. %2); the line is left out of the report.</translation>
    </message>
    <message>
        <source>mais %1 rodadas ilegíveis</source>
        <translation>%1 more unreadable rounds</translation>
    </message>
    <message>
        <source>nº %1: a linha passa de %2 rodadas, além das %3 que o arquivo anuncia (XXR); o resto dela fica fora do cálculo.</source>
        <translation>no. %1: the line goes past %2 rounds, beyond the %3 the file announces (XXR); the rest of it is left out.</translation>
    </message>
    <message>
        <source>nº %1: a linha passa de %2 rodadas; o resto dela fica fora do cálculo.</source>
        <translation>no. %1: the line goes past %2 rounds; the rest of it is left out.</translation>
    </message>
    <message>
        <source>nº %1: 1 rodada além das %2 que o arquivo anuncia (XXR), fora do cálculo.</source>
        <translation>no. %1: 1 round beyond the %2 the file announces (XXR), left out.</translation>
    </message>
    <message>
        <source>nº %1: %2 rodadas além das %3 que o arquivo anuncia (XXR), fora do cálculo.</source>
        <translation>no. %1: %2 rounds beyond the %3 the file announces (XXR), left out.</translation>
    </message>
    <message>
        <source>nº %1: a data de nascimento %2 não se lê (colunas 70-79): o K é estimado como se o jogador não fosse júnior.</source>
        <translation>no. %1: the birth date %2 cannot be read (columns 70-79): K is estimated as if the player were no junior.</translation>
    </message>
    <message>
        <source>nº %1: rodada %2 cortada: falta o resultado contra o nº %3, que a linha %4 dá como %5.</source>
        <translation>no. %1: round %2 cut short: the result against no. %3 is missing, which line %4 gives as %5.</translation>
    </message>
    <message>
        <source>nº %1: a coluna de pontos (81-84) diz %2, mas os resultados somam %3; vale a soma.</source>
        <translation>no. %1: the points column (81-84) says %2, but the results add up to %3; the sum counts.</translation>
    </message>
    <message>
        <source>nº %1, rodada %2: emparceirado consigo mesmo (%3); a linha fica fora do cálculo.</source>
        <translation>no. %1, round %2: paired with himself (%3); the line is left out of the calculation.</translation>
    </message>
    <message>
        <source>mais de %1 registros que o programa não usa: os seguintes não são guardados e não voltam num arquivo gravado de novo.</source>
        <translation>more than %1 records the program does not use: the ones after are not kept and do not come back in a file written again.</translation>
    </message>
    <message>
        <source>a linha está fora das colunas: o rating (colunas 49-52) não está entre espaços: %1</source>
        <translation>the line is out of its columns: the rating (columns 49-52) does not stand between blanks: %1</translation>
    </message>
    <message>
        <source>O arquivo está em UTF-16, que um TRF não usa: salve-o de novo como texto em UTF-8 e abra-o outra vez.</source>
        <translation>The file is in UTF-16, which a TRF does not use: save it again as UTF-8 text and open it once more.</translation>
    </message>
    <message>
        <source>nº %1: a linha passa de %2 rodadas, o máximo que este programa lê (o arquivo anuncia %3, XXR); o resto dela fica fora do cálculo.</source>
        <translation>no. %1: the line goes past %2 rounds, the most this program reads (the file announces %3, XXR); the rest of it is left out of the calculation.</translation>
    </message>
</context>
<context>
    <name>zul::tournament::TrfWriter</name>
    <message>
        <source>o número inicial %1 não cabe nas colunas 5-8.</source>
        <translation>the starting rank %1 does not fit in columns 5-8.</translation>
    </message>
    <message>
        <source>o sexo</source>
        <translation>the sex</translation>
    </message>
    <message>
        <source>o título</source>
        <translation>the title</translation>
    </message>
    <message>
        <source>o nome</source>
        <translation>the name</translation>
    </message>
    <message>
        <source>o rating</source>
        <translation>the rating</translation>
    </message>
    <message>
        <source>a federação</source>
        <translation>the federation</translation>
    </message>
    <message>
        <source>o ID FIDE</source>
        <translation>the FIDE ID</translation>
    </message>
    <message>
        <source>a data de nascimento</source>
        <translation>the birth date</translation>
    </message>
    <message>
        <source>a pontuação</source>
        <translation>the points</translation>
    </message>
    <message>
        <source>a colocação</source>
        <translation>the place</translation>
    </message>
    <message>
        <source>nº %1, rodada %2: o adversário %3 não cabe em quatro colunas.</source>
        <translation>no. %1, round %2: the opponent %3 does not fit in four columns.</translation>
    </message>
    <message>
        <source>nº %1, rodada %2: uma rodada a jogar sem adversário e cor é lida de volta como rodada sem jogo.</source>
        <translation>no. %1, round %2: a round to be played without an opponent and a colour is read back as a round without a game.</translation>
    </message>
    <message>
        <source>nº %1, rodada %2: a rodada ilegível é gravada com a marca &quot;*&quot;, que continua ilegível.</source>
        <translation>no. %1, round %2: the unreadable round is written with the mark &quot;*&quot;, which stays unreadable.</translation>
    </message>
    <message>
        <source>a data da rodada %1, %2, passa de oito colunas e é cortada.</source>
        <translation>the date of round %1, %2, is longer than eight columns and is cut.</translation>
    </message>
    <message>
        <source>nº %1: os pontos de aceleração %2 passam de quatro colunas.</source>
        <translation>no. %1: the acceleration points %2 are wider than four columns.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>nº %1: %2 &quot;%3&quot; não cabe nas colunas %4-%5; grava-se só o que cabe.</source>
        <translation>no. %1: %2 &quot;%3&quot; does not fit in columns %4-%5; only what fits is written.</translation>
    </message>
    <message>
        <source>nº %1: a linha tem %2 bytes em UTF-8, e um leitor a corta em %3.</source>
        <translation>no. %1: the line is %2 bytes long in UTF-8, and a reader cuts it at %3.</translation>
    </message>
    <message>
        <source>lido de novo, o arquivo dá %1 jogadores e %2 rodadas, não %3 e %4.</source>
        <translation>read again, the file gives %1 players and %2 rounds, not %3 and %4.</translation>
    </message>
    <message>
        <source>lido de novo, o nº %1 não é o mesmo (linha %2 do arquivo lido).</source>
        <translation>read again, no. %1 is not the same (line %2 of the file read).</translation>
    </message>
    <message>
        <source>lido de novo, um registro guardado como estava não volta igual.</source>
        <translation>read again, a record kept as written does not come back the same.</translation>
    </message>
    <message>
        <source>lido de novo, o arquivo não dá os mesmos problemas.</source>
        <translation>read again, the file does not give the same problems.</translation>
    </message>
    <message>
        <source>nº %1, rodada %2: o TRF16 não tem o registro 240 do bye pedido para uma rodada não emparceirada, que fica de fora.</source>
        <translation>no. %1, round %2: TRF16 has no 240 record for a bye asked for a round not yet paired, which is left out.</translation>
    </message>
</context>
<context>
    <name>zul::tournament::WallChartSheet</name>
    <message>
        <source>Quadro de resultados</source>
        <translation>Wall chart</translation>
    </message>
    <message>
        <source>Quadro de resultados — %1</source>
        <translation>Wall chart — %1</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Brancas</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Pretas</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Rodada %1</source>
        <translation>Round %1</translation>
    </message>
</context>
</TS>
