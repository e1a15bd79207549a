<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>ClockWindow</name>
    <message>
        <source>Always on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Hide to tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>A&amp;utorun</source>
        <translation>Início a&amp;utomático</translation>
    </message>
    <message>
        <source>&amp;Clock</source>
        <translation>&amp;Relógio</translation>
    </message>
    <message>
        <source>Count&amp;Down</source>
        <translation>&amp;Contagem regressiva</translation>
    </message>
    <message>
        <source>&amp;Stop-watch</source>
        <translation>Cr&amp;onômetro</translation>
    </message>
    <message>
        <source>Seconds before &amp;New Year</source>
        <translation>Segundos até o A&amp;no-Novo</translation>
    </message>
    <message>
        <source>&amp;Indicator Style</source>
        <translation>&amp;Espessura dos segmentos</translation>
    </message>
    <message>
        <source>&amp;Thin</source>
        <translation>&amp;Fino</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>T&amp;hick</source>
        <translation>&amp;Grosso</translation>
    </message>
    <message>
        <source>Indicator &amp;BackColor</source>
        <translation>Cor do &amp;visor</translation>
    </message>
    <message>
        <source>Nu&amp;mber BackColor</source>
        <translation>Cor dos segmentos &amp;desligados</translation>
    </message>
    <message>
        <source>Number &amp;ForeColor</source>
        <translation>Cor dos segmentos &amp;ligados</translation>
    </message>
    <message>
        <source>&amp;Restore default settings</source>
        <translation>Restaurar configurações &amp;padrão</translation>
    </message>
    <message>
        <source>F&amp;orm BackColor</source>
        <translation>Cor da &amp;janela</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>&amp;Transparência</translation>
    </message>
    <message>
        <source>&amp;Hide to tray</source>
        <translation>&amp;Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Show &amp;Program</source>
        <translation>Mostrar o pro&amp;grama</translation>
    </message>
    <message>
        <source>&amp;Hide To Tray</source>
        <translation>&amp;Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>No notification area to hide to on this desktop</source>
        <translation>Este ambiente de trabalho não tem bandeja para onde minimizar</translation>
    </message>
    <message>
        <source>This desktop keeps stacking for itself</source>
        <translation>Este ambiente de trabalho decide sozinho a ordem das janelas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>BOOOOOOOOM</source>
        <translation>BOOOOOOOOM</translation>
    </message>
</context>
<context>
    <name>ColorBox</name>
    <message>
        <source>Custom...</source>
        <translation>Personalizada...</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> or </source>
        <comment>the last of the lengths</comment>
        <translation> ou </translation>
    </message>
    <message>
        <source>Usage: horvane [OPTION]
A desktop clock with a liquid-crystal segment display.

  -h, --help             show this help and exit
  -v, --version          show the version and exit

Commands for the clock: a clock already running does what its menu item
does and this command ends; otherwise a clock starts that way.
  --clock                show the time of day
  --countdown LENGTH     count down LENGTH: %1
  --stop-watch           start the stop-watch
  --new-year             count the seconds before New Year
  --show                 bring the clock to the front, out of the tray too

Qt&apos;s own options, such as -platform NAME and -display DISPLAY, are accepted too.
</source>
        <translation>Uso: horvane [OPÇÃO]
Um relógio de área de trabalho com visor de segmentos de cristal líquido.

  -h, --help             mostra esta ajuda e sai
  -v, --version          mostra a versão e sai

Comandos para o relógio: um relógio já em execução faz o que faz o item
do seu menu e este comando termina; senão, um relógio inicia desse modo.
  --clock                mostra a hora do dia
  --countdown DURAÇÃO    contagem regressiva de DURAÇÃO: %1
  --stop-watch           inicia o cronômetro
  --new-year             conta os segundos até o Ano-Novo
  --show                 traz o relógio para a frente, também da bandeja

As opções próprias do Qt, como -platform NOME e -display TELA, também são aceitas.
</translation>
    </message>
    <message>
        <source>horvane: %1
Try &apos;horvane --help&apos; for more information.
</source>
        <translation>horvane: %1
Tente “horvane --help” para mais informações.
</translation>
    </message>
    <message>
        <source>--countdown takes %1</source>
        <translation>--countdown aceita %1</translation>
    </message>
    <message>
        <source>%1, not &quot;%2&quot;</source>
        <translation>%1, não “%2”</translation>
    </message>
    <message>
        <source>give the clock one command at a time</source>
        <translation>dê ao relógio um comando por vez</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>a opção “%1” precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
</context>
<context>
    <name>CountdownChoices</name>
    <message>
        <source>&amp;5 min</source>
        <translation>&amp;5 min</translation>
    </message>
    <message>
        <source>1&amp;0 min</source>
        <translation>1&amp;0 min</translation>
    </message>
    <message>
        <source>15 &amp;min</source>
        <translation>15 &amp;min</translation>
    </message>
    <message>
        <source>&amp;30 min</source>
        <translation>&amp;30 min</translation>
    </message>
    <message>
        <source>&amp;1 hour</source>
        <translation>&amp;1 hora</translation>
    </message>
    <message>
        <source>&amp;2 hour</source>
        <translation>&amp;2 horas</translation>
    </message>
</context>
<context>
    <name>CountdownNotice</name>
    <message>
        <source>%1 countdown finished</source>
        <translation>Contagem regressiva de %1 terminada</translation>
    </message>
    <message>
        <source>Show the clock</source>
        <translation>Mostrar o relógio</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; does not answer</source>
        <translation>o display X “%1” não responde</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY não está definida</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; does not answer</source>
        <translation>o display Wayland “%1” não responde</translation>
    </message>
    <message>
        <source>no display to show the clock on: %1</source>
        <translation>nenhuma tela onde mostrar o relógio: %1</translation>
    </message>
</context>
<context>
    <name>SettingsKeeper</name>
    <message>
        <source>horvane: the settings were not saved: %1
</source>
        <translation>horvane: as configurações não foram salvas: %1
</translation>
    </message>
</context>
<context>
    <name>TransparencyChoices</name>
    <message>
        <source>&amp;Visible</source>
        <translation>&amp;Opaco</translation>
    </message>
    <message>
        <source>&amp;10%</source>
        <translation>&amp;10%</translation>
    </message>
    <message>
        <source>&amp;20%</source>
        <translation>&amp;20%</translation>
    </message>
    <message>
        <source>2&amp;5%</source>
        <translation>2&amp;5%</translation>
    </message>
    <message>
        <source>5&amp;0%</source>
        <translation>5&amp;0%</translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation>&amp;75%</translation>
    </message>
    <message>
        <source>&amp;85%</source>
        <translation>&amp;85%</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>horvane: the running clock did not take the command
</source>
        <translation>horvane: o relógio em execução não aceitou o comando
</translation>
    </message>
    <message>
        <source>horvane: running unguarded: %1
</source>
        <translation>horvane: executando sem proteção contra um segundo relógio: %1
</translation>
    </message>
</context>
</TS>
