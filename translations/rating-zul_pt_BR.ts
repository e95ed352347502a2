<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>zul::PairingCommands</name>
    <message numerus="yes">
        <source>%n rodada(s), todas como as regras as dão
</source>
        <translation>
            <numerusform>%n rodada, como as regras a dão
</numerusform>
            <numerusform>%n rodadas, todas como as regras as dão
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::TrfCommands</name>
    <message numerus="yes">
        <source>%n jogador(es)</source>
        <translation>
            <numerusform>%n jogador</numerusform>
            <numerusform>%n jogadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rodada(s)</source>
        <translation>
            <numerusform>%n rodada</numerusform>
            <numerusform>%n rodadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::frmRatingList</name>
    <message numerus="yes">
        <source>%n linha(s) ilegível(is) ignorada(s): %1%2</source>
        <translation>
            <numerusform>%n linha ilegível ignorada: %1%2</numerusform>
            <numerusform>%n linhas ilegíveis ignoradas: %1%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::frmTorneio</name>
    <message numerus="yes">
        <source>%1 jogadores, %n rodada(s).</source>
        <translation>
            <numerusform>%1 jogadores, %n rodada.</numerusform>
            <numerusform>%1 jogadores, %n rodadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::ratinglist::HistoryPanel</name>
    <message numerus="yes">
        <source>%1 (%2, %3): %n mês(es) na lista</source>
        <translation>
            <numerusform>%1 (%2, %3): %n mês na lista</numerusform>
            <numerusform>%1 (%2, %3): %n meses na lista</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::tournament::NormPdf</name>
    <message numerus="yes">
        <source>%n partida(s)</source>
        <translation>
            <numerusform>%n partida</numerusform>
            <numerusform>%n partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n federação(ões)</source>
        <translation>
            <numerusform>%n federação</numerusform>
            <numerusform>%n federações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::tournament::Standings</name>
    <message numerus="yes">
        <source>mais %n problema(s), a partir da linha %1, não listado(s).</source>
        <translation>
            <numerusform>mais %n problema, a partir da linha %1, não listado.</numerusform>
            <numerusform>mais %n problemas, a partir da linha %1, não listados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::tournament::TieBreaks</name>
    <message numerus="yes">
        <source>%1 ÷ %n adversário(s)</source>
        <translation>
            <numerusform>%1 ÷ %n adversário</numerusform>
            <numerusform>%1 ÷ %n adversários</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adversários com pelo menos 1 ponto (metade do máximo de %n rodada(s)):</source>
        <translation>
            <numerusform>Adversários com pelo menos 1 ponto (metade do máximo de %n rodada):</numerusform>
            <numerusform>Adversários com pelo menos 1 ponto (metade do máximo de %n rodadas):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adversários com pelo menos %1 pontos (metade do máximo de %n rodada(s)):</source>
        <translation>
            <numerusform>Adversários com pelo menos %1 pontos (metade do máximo de %n rodada):</numerusform>
            <numerusform>Adversários com pelo menos %1 pontos (metade do máximo de %n rodadas):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zul::tournament::TitleNorms</name>
    <message numerus="yes">
        <source>%n jogada(s), mínimo %1</source>
        <translation>
            <numerusform>%n jogada, mínimo %1</numerusform>
            <numerusform>%n jogadas, mínimo %1</numerusform>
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
            <numerusform>; %n ponto inteiro acima do exigido: a norma conta como %1 partidas (1.4.1d)</numerusform>
            <numerusform>; %n pontos inteiros acima do exigido: a norma conta como %1 partidas (1.4.1d)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) FID não conta(m) como federação</source>
        <translation>
            <numerusform>; %n adversário FID não conta como federação</numerusform>
            <numerusform>; %n adversários FID não contam como federação</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) sem federação no arquivo</source>
        <translation>
            <numerusform>; %n adversário sem federação no arquivo</numerusform>
            <numerusform>; %n adversários sem federação no arquivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>federação do jogador não informada; %n federação(ões) entre os adversários</source>
        <translation>
            <numerusform>federação do jogador não informada; %n federação entre os adversários</numerusform>
            <numerusform>federação do jogador não informada; %n federações entre os adversários</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n federação(ões) além da do jogador, mínimo 2</source>
        <translation>
            <numerusform>%n federação além da do jogador, mínimo 2</numerusform>
            <numerusform>%n federações além da do jogador, mínimo 2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) com título ilegível ou fora do arquivo</source>
        <translation>
            <numerusform>; %n adversário com título ilegível ou fora do arquivo</numerusform>
            <numerusform>; %n adversários com título ilegível ou fora do arquivo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) sem rating conta(m) %1</source>
        <translation>
            <numerusform>; %n adversário sem rating conta %1</numerusform>
            <numerusform>; %n adversários sem rating contam %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n adversário(s) fora do arquivo, sem rating conhecido</source>
        <translation>
            <numerusform>; %n adversário fora do arquivo, sem rating conhecido</numerusform>
            <numerusform>; %n adversários fora do arquivo, sem rating conhecido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>1 ponto em %n partida(s), mínimo 35%</source>
        <translation>
            <numerusform>1 ponto em %n partida, mínimo 35%</numerusform>
            <numerusform>1 ponto em %n partidas, mínimo 35%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pontos em %n partida(s), mínimo 35%</source>
        <translation>
            <numerusform>%1 pontos em %n partida, mínimo 35%</numerusform>
            <numerusform>%1 pontos em %n partidas, mínimo 35%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>todos contra todos%1: contam todas as rodadas, e falta(m) %n por jogar</source>
        <translation>
            <numerusform>todos contra todos%1: contam todas as rodadas, e falta %n por jogar</numerusform>
            <numerusform>todos contra todos%1: contam todas as rodadas, e faltam %n por jogar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n partida(s) contra adversário sem rating que não pontuou contra os com rating não conta(m)</source>
        <translation>
            <numerusform>; %n partida contra adversário sem rating que não pontuou contra os com rating não conta</numerusform>
            <numerusform>; %n partidas contra adversário sem rating que não pontuou contra os com rating não contam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>mínimo de %1 partidas; o torneio tem %n rodada(s)</source>
        <translation>
            <numerusform>mínimo de %1 partidas; o torneio tem %n rodada</numerusform>
            <numerusform>mínimo de %1 partidas; o torneio tem %n rodadas</numerusform>
        </translation>
    </message>
</context>
</TS>
