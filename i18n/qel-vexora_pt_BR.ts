<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BirthDateRules</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Digite um dia ou mês válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Digite um dia ou mês correto!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [FILE]
</source>
        <translation>Uso: %1 [opções] [ARQUIVO]
</translation>
    </message>
    <message>
        <source>%1: %2
%3Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
%3Experimente “%1 --help” para mais informações.
</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>falta o valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>valor inesperado depois de “%1”.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Find your sun sign and what the colours of its zodiac flag say about you.</source>
        <translation>Descubra seu signo solar e o que as cores da bandeira zodiacal dele dizem sobre você.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Uma leitura salva (.zod) a ser aberta.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARQUIVO]</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -display NAME, are passed on to Qt.
</source>
        <translation>
As opções do próprio Qt, como -platform NOME e -display NOME, são repassadas ao Qt.
</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>só é possível abrir um arquivo por vez.</translation>
    </message>
    <message>
        <source>the file name is empty.</source>
        <translation>o nome do arquivo está vazio.</translation>
    </message>
    <message>
        <source>%1: a graphical display is needed (X11 or Wayland), and none could be reached</source>
        <translation>%1: é preciso um ambiente gráfico (X11 ou Wayland), e nenhum pôde ser acessado</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <translation>%1
Este arquivo é somente leitura.
Tente novamente com outro nome de arquivo.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>ImageList</name>
    <message>
        <source>The sign of %1</source>
        <translation>Signo: %1</translation>
    </message>
    <message>
        <source>The flag of %1</source>
        <translation>Bandeira do signo: %1</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>it takes no requests.</source>
        <translation>ele não aceita pedidos.</translation>
    </message>
    <message>
        <source>it cannot be reached (%1).</source>
        <translation>não é possível contatá-lo (%1).</translation>
    </message>
    <message>
        <source>it cannot be reached.</source>
        <translation>não é possível contatá-lo.</translation>
    </message>
    <message>
        <source>it did not answer in time.</source>
        <translation>ele não respondeu a tempo.</translation>
    </message>
    <message>
        <source>it stopped answering.</source>
        <translation>ele parou de responder.</translation>
    </message>
    <message>
        <source>it gave an answer that was not understood.</source>
        <translation>ele deu uma resposta incompreensível.</translation>
    </message>
    <message>
        <source>it ended the call without an answer.</source>
        <translation>ele encerrou a conexão sem responder.</translation>
    </message>
    <message>
        <source>the path is too long to hand over.</source>
        <translation>o caminho é longo demais para ser repassado.</translation>
    </message>
    <message>
        <source>it does not listen for files from other launches.</source>
        <translation>ele não recebe arquivos de outras execuções do programa.</translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Abre %1 no seu navegador</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar o site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Procurar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>&amp;Buscar Vexora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Nenhuma impressora está instalada.</translation>
    </message>
    <message>
        <source>No printer is set as the default printer.</source>
        <translation>Nenhuma impressora está definida como padrão.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>A impressora %1 está parada.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>it is about to end (its exit screen is open).</source>
        <translation>ele está prestes a fechar (a tela de saída está aberta).</translation>
    </message>
    <message>
        <source>Qel Vexora did not open %1: %2</source>
        <translation>O Qel Vexora não abriu %1: %2</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Sun Sign</source>
        <translation>Signo solar</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Número da sorte</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Cor da sorte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Dia da sorte</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Combina com</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Pedra natal</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Famous Persons Born Under Your Sign</source>
        <translation>Pessoas famosas do seu signo</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Pontos fortes</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Pontos fracos</translation>
    </message>
</context>
<context>
    <name>ReadingFiles</name>
    <message>
        <source>The reading could not be saved to %1.
%2</source>
        <translation>Não foi possível salvar a leitura em %1.
%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.
%1</source>
        <translation>Não foi possível imprimir a leitura.
%1</translation>
    </message>
    <message>
        <source>Qel Vexora reading</source>
        <translation>Leitura do Qel Vexora</translation>
    </message>
    <message>
        <source>The PDF file could not be made in full.</source>
        <translation>Não foi possível gerar o arquivo PDF por completo.</translation>
    </message>
    <message>
        <source>

Save it as a PDF file instead?</source>
        <translation>

Salvar como arquivo PDF em vez disso?</translation>
    </message>
    <message>
        <source>Save the reading as a PDF file</source>
        <translation>Salvar a leitura como arquivo PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)|*.pdf</source>
        <translation>Arquivo PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Selecionar o arquivo de origem</translation>
    </message>
    <message>
        <source>Qel Zodiac Signs (*.zod)|*.zod</source>
        <translation>Signos do zodíaco Qel (*.zod)|*.zod</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.
%2</source>
        <translation>Não é possível abrir o arquivo %1.
%2</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Salvar o resultado do seu signo …</translation>
    </message>
    <message>
        <source>Rich Text Format | *.zod</source>
        <translation>Formato Rich Text | *.zod</translation>
    </message>
    <message>
        <source>These characters of the name cannot be kept in a saved reading and would come back as &quot;?&quot;: %1
Save anyway?</source>
        <translation>Estes caracteres do nome não podem ser mantidos numa leitura salva e voltariam como “?”: %1
Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>The printer system refused the job.</source>
        <translation>O sistema de impressão recusou o trabalho.</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>Qel Vexora reading for %1</source>
        <translation>Leitura do Qel Vexora para %1</translation>
    </message>
    <message>
        <source>Born on %1 %2 %3</source>
        <translation>Data de nascimento: %1 de %2 de %3</translation>
    </message>
    <message>
        <source>Born on 1 %1 %2</source>
        <translation>Data de nascimento: 1º de %1 de %2</translation>
    </message>
</context>
<context>
    <name>SavedEntry</name>
    <message>
        <source>Please Check The File.</source>
        <translation>Verifique o arquivo.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <source>Aries</source>
        <translation>Áries</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Leão, Sagitário</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Touro</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vênus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricórnio, Virgem</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gêmeos</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutável</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Ágata</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Aquário, Libra</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Pérola</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Peixes, Escorpião</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubi</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Áries, Sagitário</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgem</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Safira</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Capricórnio, Touro</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opala</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Aquário, Gêmeos</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpião</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Plutão e Marte</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordô e preto</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topázio</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Câncer, Peixes</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitário</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Áries, Leão</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricórnio</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Touro, Virgem</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Urano e Saturno</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <source>Gemini, Libra</source>
        <translation>Gêmeos, Libra</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Peixes</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Netuno e Júpiter</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde-mar</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Água-marinha</translation>
    </message>
    <message>
        <source>Cancer, Scorpio</source>
        <translation>Câncer, Escorpião</translation>
    </message>
    <message>
        <source>FLAG OF ARIES</source>
        <translation>BANDEIRA DE ÁRIES</translation>
    </message>
    <message>
        <source>FLAG OF TAURUS</source>
        <translation>BANDEIRA DE TOURO</translation>
    </message>
    <message>
        <source>FLAG OF GEMINI</source>
        <translation>BANDEIRA DE GÊMEOS</translation>
    </message>
    <message>
        <source>FLAG OF CANCER</source>
        <translation>BANDEIRA DE CÂNCER</translation>
    </message>
    <message>
        <source>FLAG OF LEO</source>
        <translation>BANDEIRA DE LEÃO</translation>
    </message>
    <message>
        <source>FLAG OF VIRGO</source>
        <translation>BANDEIRA DE VIRGEM</translation>
    </message>
    <message>
        <source>FLAG OF LIBRA</source>
        <translation>BANDEIRA DE LIBRA</translation>
    </message>
    <message>
        <source>FLAG OF SCORPIO</source>
        <translation>BANDEIRA DE ESCORPIÃO</translation>
    </message>
    <message>
        <source>FLAG OF SAGITTARIUS</source>
        <translation>BANDEIRA DE SAGITÁRIO</translation>
    </message>
    <message>
        <source>FLAG OF CAPRICORN</source>
        <translation>BANDEIRA DE CAPRICÓRNIO</translation>
    </message>
    <message>
        <source>FLAG OF PISCES</source>
        <translation>BANDEIRA DE PEIXES</translation>
    </message>
    <message>
        <source>The </source>
        <translation>A </translation>
    </message>
    <message>
        <source>The center of the </source>
        <translation>O centro da </translation>
    </message>
    <message>
        <source>Vincent van Gogh, Charlie Chaplin, Hans Christian Andersen, Maya Angelou, Marlon Brando.</source>
        <translation>Vincent van Gogh, Charlie Chaplin, Hans Christian Andersen, Maya Angelou, Marlon Brando.</translation>
    </message>
    <message>
        <source>Karl Marx, Sigmund Freud, Johannes Brahms, Audrey Hepburn, George Clooney.</source>
        <translation>Karl Marx, Sigmund Freud, Johannes Brahms, Audrey Hepburn, George Clooney.</translation>
    </message>
    <message>
        <source>Queen Victoria, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, Natalie Portman.</source>
        <translation>Rainha Vitória, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, Natalie Portman.</translation>
    </message>
    <message>
        <source>Princess Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</source>
        <translation>Princesa Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Mick Jagger, Neil Armstrong, Alfred Hitchcock, Robert De Niro.</source>
        <translation>Barack Obama, Madonna, Mick Jagger, Neil Armstrong, Alfred Hitchcock, Robert De Niro.</translation>
    </message>
    <message>
        <source>Michael Jackson, Agatha Christie, Ingrid Bergman, Sean Connery, Keanu Reeves.</source>
        <translation>Michael Jackson, Agatha Christie, Ingrid Bergman, Sean Connery, Keanu Reeves.</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Serena Williams, Eleanor Roosevelt.</source>
        <translation>Mahatma Gandhi, John Lennon, Oscar Wilde, Serena Williams, Eleanor Roosevelt.</translation>
    </message>
    <message>
        <source>Pablo Picasso, Marie Curie, Julia Roberts, Auguste Rodin, Theodore Roosevelt.</source>
        <translation>Pablo Picasso, Marie Curie, Julia Roberts, Auguste Rodin, Theodore Roosevelt.</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Jane Austen, Frank Sinatra, Taylor Swift, Britney Spears, Jimi Hendrix.</source>
        <translation>Walt Disney, Winston Churchill, Jane Austen, Frank Sinatra, Taylor Swift, Britney Spears, Jimi Hendrix.</translation>
    </message>
    <message>
        <source>Elvis Presley, David Bowie, Stephen Hawking, Louis Pasteur, Henri Matisse, Denzel Washington, Marlene Dietrich.</source>
        <translation>Elvis Presley, David Bowie, Stephen Hawking, Louis Pasteur, Henri Matisse, Denzel Washington, Marlene Dietrich.</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens.</source>
        <translation>Wolfgang Amadeus Mozart, Abraham Lincoln, Charles Darwin, Bob Marley, Charles Dickens.</translation>
    </message>
    <message>
        <source>Albert Einstein, Elizabeth Taylor, Steve Jobs, Alexander Graham Bell, Pierre-Auguste Renoir.</source>
        <translation>Albert Einstein, Elizabeth Taylor, Steve Jobs, Alexander Graham Bell, Pierre-Auguste Renoir.</translation>
    </message>
    <message>
        <source>You are a born pioneer, happiest when you are the first to set foot on new ground and never content to follow a path that somebody else has already worn smooth. You rely on yourself before anybody else, and you would rather solve a problem with your own two hands than wait for help to arrive. Your courage is real and quietly contagious: where others see danger, you see a challenge worth meeting head on. Your mind is quick and sharply analytical, so you size up a situation in moments and act while others are still weighing their options. You have energy to spare, and people often wonder where you find it. You love a good contest and play to win, yet a worthy rival earns your respect as much as your competitive fire.</source>
        <translation>Você tem espírito pioneiro e é mais feliz quando pisa primeiro em terreno novo; nunca se contenta em seguir um caminho que outros já deixaram batido. Você confia em si antes de confiar em qualquer outra pessoa e prefere resolver um problema com as próprias mãos a esperar por ajuda. Sua coragem é real e discretamente contagiante: onde os outros veem perigo, você vê um desafio que vale a pena enfrentar de frente. Sua mente é rápida e muito analítica, por isso você avalia uma situação num instante e age enquanto os outros ainda pesam as opções. Sua energia parece não ter fim, e muita gente se pergunta de onde ela vem. Você adora uma boa disputa e joga para vencer, mas um rival à altura conquista seu respeito tanto quanto atiça seu espírito competitivo.</translation>
    </message>
    <message>
        <source>You have a patience that others can only envy, and you know that the best things in life grow slowly and are worth the wait. You are practical to the core, preferring solid results to grand promises, and your feet stay firmly on the ground when those around you are carried away. Once you give your loyalty, you give it for life, and the people you love feel safe and cherished in your steady, gentle warmth. You have a shrewd head for money and rarely spend a penny without knowing what it will bring you in return. Friends and colleagues know that you can always be depended upon, because you finish what you start. You work in a careful, methodical way, and your natural caution keeps you from many of the mistakes that trip up more hasty people.</source>
        <translation>Você tem uma paciência que os outros só podem invejar e sabe que as melhores coisas da vida crescem devagar e valem a espera. O senso prático está no seu DNA: você prefere resultados concretos a grandes promessas e mantém os pés no chão quando todos ao seu redor se deixam levar. Quando você entrega sua lealdade, é para a vida inteira, e as pessoas que você ama se sentem seguras e queridas com o seu afeto constante e gentil. Você tem faro para dinheiro e raramente gasta um centavo sem saber o que ele vai render. Amigos e colegas sabem que sempre podem contar com você, porque você termina o que começa. Você trabalha de forma cuidadosa e metódica, e sua cautela natural evita muitos dos erros que fazem tropeçar as pessoas mais apressadas.</translation>
    </message>
    <message>
        <source>You adapt to new people and new places with an ease that others find astonishing, and you are rarely thrown for long by a sudden change of plan. Your talents are wonderfully varied, and you can move from one task to another without losing your stride. Your mind works at lightning speed, picking up ideas, jokes and facts far faster than most people can put them into words. You welcome change rather than fearing it, because every fresh beginning brings something new to explore. You seem to know a little about almost everything, from science and history to the latest gossip, and you love to share what you know. You are lively, witty company, and a party or a long journey is never dull when you are there to keep the conversation sparkling.</source>
        <translation>Você se adapta a pessoas e lugares novos com uma facilidade que impressiona os outros, e uma mudança repentina de planos raramente tira você do prumo por muito tempo. Seus talentos são maravilhosamente variados, e você passa de uma tarefa a outra sem perder o ritmo. Sua mente trabalha na velocidade da luz e capta ideias, piadas e fatos muito mais rápido do que a maioria das pessoas consegue pô-los em palavras. Você recebe bem as mudanças em vez de temê-las, porque cada recomeço traz algo novo para explorar. Parece saber um pouco de quase tudo, da ciência e da história à última fofoca, e adora compartilhar o que sabe. Você é uma companhia animada e espirituosa, e nenhuma festa ou longa viagem fica monótona quando você está por perto para manter a conversa animada.</translation>
    </message>
    <message>
        <source>You are deeply sensitive to the moods of the people around you, and you often sense that something is wrong long before a word has been spoken. Your voice is soft and gentle, and you rarely need to raise it to be heard, because people instinctively lean closer to listen. You offer sympathy freely, and friends in trouble find that your door, and your heart, are always open to them. Your imagination is rich and vivid, filling your inner world with memories, dreams and stories that can carry you far from everyday cares. You feel everything keenly, and your emotions give warmth and colour to all that you do. Above all, you are a natural carer who loves to nurture and protect, whether it is a child, a friend, a garden or a struggling colleague. Your home is your safe haven, and you make it a place where everyone who enters feels welcome and well looked after.</source>
        <translation>Você é profundamente sensível ao humor das pessoas ao seu redor e muitas vezes percebe que algo está errado muito antes de qualquer palavra ser dita. Sua voz é suave e gentil, e raramente você precisa erguê-la para que a ouçam, porque as pessoas se aproximam por instinto para escutar. Você oferece compaixão sem reservas, e os amigos em apuros descobrem que sua porta, e seu coração, estão sempre abertos para eles. Sua imaginação é rica e vívida e enche seu mundo interior de lembranças, sonhos e histórias que podem levar você para longe das preocupações do dia a dia. Você sente tudo com intensidade, e suas emoções dão calor e cor a tudo o que você faz. Acima de tudo, você nasceu para cuidar e proteger, seja uma criança, um amigo, um jardim ou um colega em dificuldades. Seu lar é seu porto seguro, e você faz dele um lugar onde todos que entram se sentem bem-vindos e bem cuidados.</translation>
    </message>
    <message>
        <source>You are modest about your many gifts and would rather let your work speak for you than boast. You hold yourself to the highest standards, and nothing leaves your hands until it is as close to perfect as you can make it. Your home and your desk are clean and orderly, and you know exactly where everything is. You plan ahead with great care, so you are seldom caught unprepared. Your kindness is quiet but genuine, and you help others without fuss. Practical and sensible, you always find a way to get things done.</source>
        <translation>Você não se gaba dos seus muitos talentos e prefere deixar que seu trabalho fale por você. Você se impõe padrões altíssimos, e nada sai das suas mãos antes de estar o mais perto possível da perfeição. Sua casa e sua mesa de trabalho vivem limpas e arrumadas, e você sabe exatamente onde está cada coisa. Você planeja tudo com muito cuidado, por isso quase nada pega você de surpresa. Sua bondade é discreta, mas verdadeira, e você ajuda os outros sem alarde. Com pragmatismo e bom senso, você sempre encontra um jeito de resolver as coisas.</translation>
    </message>
    <message>
        <source>You are a born diplomat, with a gift for seeing every side of an argument and finding the words that bring opposing parties together. Your charm is effortless and warm, and people feel at ease in your company from the first moment. You are a true romantic at heart, and love, beauty and partnership matter to you more than anything else. Your taste is refined and elegant, showing itself in the way you dress, the way you furnish your home and the grace with which you move through the world. You look on the bright side of life and believe that most problems can be solved with goodwill and enough patience. Your artistic eye is keen, and music, painting and fine design give you a joy you love to share with others.</source>
        <translation>A diplomacia está no seu sangue: você tem o dom de ver todos os lados de uma discussão e de encontrar as palavras que aproximam partes opostas. Seu charme é natural e caloroso, e as pessoas se sentem à vontade na sua companhia desde o primeiro instante. No fundo, sua alma é romântica, e o amor, a beleza e a parceria importam para você mais do que tudo. Seu gosto é refinado e elegante e se revela no seu jeito de vestir, na decoração da sua casa e na graça com que você se move pelo mundo. Você vê o lado bom da vida e acredita que a maioria dos problemas se resolve com boa vontade e paciência suficiente. Seu olhar artístico é apurado, e a música, a pintura e o bom design lhe dão uma alegria que você adora dividir com os outros.</translation>
    </message>
    <message>
        <source>You live with an intensity that others can feel the moment you walk into a room, and nothing you do is ever done by halves. Your will is strong and utterly unbending, and once you have set your heart on a goal you will pursue it through every obstacle. You carry a quiet power that needs no noise or fuss to make itself felt. Under your calm exterior lies a fighting spirit that you keep well hidden until the moment when it is truly needed. Your perception is remarkable: you read people like open books and see through pretence in an instant. You are driven by deep inner motivation rather than by praise, and you are resourceful enough to turn even the poorest circumstances to your advantage.</source>
        <translation>Você vive com uma intensidade que os outros sentem assim que você entra numa sala, e nada do que você faz é feito pela metade. Sua vontade é forte e absolutamente inflexível, e, quando você decide alcançar uma meta, persiste nela apesar de todos os obstáculos. Você carrega um poder silencioso que não precisa de barulho nem alarde para se fazer sentir. Sob sua aparência calma há um espírito de luta que você mantém bem escondido até o momento em que ele é realmente necessário. Sua percepção é notável: você lê as pessoas como livros abertos e desmascara qualquer fingimento num instante. O que move você é uma profunda motivação interior, não os elogios, e você tem jogo de cintura para virar até as piores circunstâncias a seu favor.</translation>
    </message>
    <message>
        <source>You are happy-go-lucky by nature, greeting each new day with a smile and trusting that things will somehow work out for the best. Your spirit is adventurous, and you long to travel, to explore distant lands and to meet people whose lives are quite unlike your own. You have an enterprising streak, always ready to start a new venture or to try an idea that nobody else has yet dared to attempt. Your interests are many and varied, and you can turn your hand to sport, study, business or the arts with equal enthusiasm. You are willing to take risks that would make more careful people tremble, and more often than not your boldness is rewarded. Your optimism is boundless and wonderfully catching, lifting the spirits of everyone around you. Life with you is never boring, because you treat the whole world as a playground full of surprises just waiting to be discovered.</source>
        <translation>A leveza faz parte da sua natureza: você recebe cada novo dia com um sorriso e confia que, de algum jeito, tudo vai dar certo. Seu espírito é aventureiro, e você sonha em viajar, explorar terras distantes e conhecer pessoas com vidas muito diferentes da sua. Você tem veia empreendedora e sempre se anima a começar um novo projeto ou a testar uma ideia que ninguém ainda ousou pôr em prática. Seus interesses são muitos e variados, e você se dedica ao esporte, aos estudos, aos negócios ou às artes com o mesmo entusiasmo. Você corre riscos que fariam tremer as pessoas mais cautelosas, e na maioria das vezes sua ousadia é recompensada. Seu otimismo é ilimitado e maravilhosamente contagiante: levanta o ânimo de todos ao seu redor. A vida ao seu lado nunca é monótona, porque você trata o mundo inteiro como um parque de diversões cheio de surpresas só esperando para serem descobertas.</translation>
    </message>
    <message>
        <source>You respect tradition and value the wisdom of those who came before you, and you find comfort in customs that have stood the test of time. Your character is stable and steady, and in a crisis others turn to you because you remain calm when everyone else loses their head. You are one of the hardest workers anyone could hope to meet, and you never shy away from long hours or tough tasks. You are prudent with your time and your money, thinking carefully before you commit to anything. You are your own sternest critic, always looking for ways to improve, and this honest self-examination helps you grow stronger year by year. Your discipline is admirable, and it carries you steadily towards goals that others would have abandoned.</source>
        <translation>Você respeita a tradição e valoriza a sabedoria de quem veio antes, e encontra conforto em costumes que resistiram ao teste do tempo. Seu caráter é estável e firme, e numa crise os outros recorrem a você, porque você mantém a calma quando todos perdem a cabeça. Poucas pessoas trabalham tanto quanto você, e você nunca foge de longas jornadas nem de tarefas difíceis. Você é prudente com seu tempo e seu dinheiro e pensa bem antes de se comprometer com qualquer coisa. Sua autocrítica é a mais severa de todas: você está sempre buscando formas de melhorar, e essa autoanálise honesta fortalece você ano após ano. Sua disciplina é admirável e leva você com firmeza rumo a metas que outros já teriam abandonado.</translation>
    </message>
    <message>
        <source>You have a magnetic personality that draws interesting people to you from every walk of life. You are a humanitarian at heart, and you care deeply about the well-being of people everywhere, not just of those close to you. You have a rare ability to see both sides of any question, which makes you a fair judge and a wise counsellor. Your thinking is unconventional and original, and you are never afraid to break with custom if you believe there is a better way. You are frank and honest, saying what you really think, and people value your directness even when the truth is hard to hear. Your generosity extends to the whole of society, and you gladly give your time, your money and your talents to good causes that aim to make the world a fairer place.</source>
        <translation>Você tem uma personalidade magnética, que atrai gente interessante de todos os meios. No fundo, você tem alma humanitária e se preocupa de verdade com o bem-estar das pessoas em toda parte, não só das que estão perto de você. Você tem a rara capacidade de ver os dois lados de qualquer questão, o que torna seus julgamentos justos e seus conselhos sábios. Seu pensamento é original e foge às convenções, e você nunca tem medo de romper com os costumes se acredita que existe um caminho melhor. Franqueza e honestidade são sua marca: você diz o que realmente pensa, e as pessoas valorizam sua sinceridade mesmo quando a verdade é dura de ouvir. Sua generosidade se estende à sociedade inteira, e você dedica de bom grado seu tempo, seu dinheiro e seus talentos a boas causas que buscam tornar o mundo mais justo.</translation>
    </message>
    <message>
        <source>You adjust gracefully to whatever life sends, flowing around obstacles like water rather than fighting them. You are friendly and approachable, and strangers often find themselves telling you their life stories within minutes. Your sensitivity is a gift, allowing you to feel the joys and sorrows of others as if they were your own. You are popular wherever you go, loved for your gentle humour and kind heart. Home means a lot to you, and you are happiest in a cosy nest surrounded by the people you love. Your intuition is remarkable, and your hunches are very often right. You willingly put the needs of others before your own, and you give without expecting anything in return.</source>
        <translation>Você se adapta com graça a tudo o que a vida traz e contorna os obstáculos como a água, em vez de lutar contra eles. Com seu jeito simpático e acessível, faz com que desconhecidos se vejam contando a história da vida deles em poucos minutos. Sua sensibilidade é um dom que lhe permite sentir as alegrias e tristezas dos outros como se fossem suas. Aonde quer que vá, você conquista a todos com seu humor delicado e seu bom coração. O lar significa muito para você, e você é mais feliz num ninho aconchegante, junto das pessoas que ama. Sua intuição é notável, e seus palpites muitas vezes estão certos. Você coloca de bom grado as necessidades dos outros à frente das suas e dá sem esperar nada em troca.</translation>
    </message>
    <message>
        <source>You are a natural leader, and people turn to you without thinking when a decision has to be made or a team needs a captain. Your personality is warm and magnetic, drawing friends, admirers and followers to you wherever you go. You know what you want and are not afraid to say so, and your confident, assertive manner inspires trust in those who work beside you. You love the limelight and feel most alive when all eyes are on you, whether you are telling a story at dinner or standing on a stage. Your generosity is legendary: you give your time, your money and your praise with an open hand and a big heart. You are fiercely loyal to your friends and will defend them against anyone. Your ambitions are large, and you aim for the very top in everything you attempt. You face the future with sunny optimism, convinced that tomorrow will be even better than today. You are also a gifted organiser who can turn chaos into order and make every event a memorable success. You were truly born to shine.</source>
        <translation>Você é líder por natureza, e as pessoas recorrem a você sem pensar duas vezes quando uma decisão precisa ser tomada ou uma equipe precisa de um capitão. Sua personalidade é calorosa e magnética e atrai amigos, admiradores e seguidores aonde quer que você vá. Você sabe o que quer e diz isso sem medo, e seu jeito seguro e assertivo inspira confiança em quem trabalha ao seu lado. Você adora os holofotes e nunca se sente tão bem quanto com todos os olhares voltados para você, seja contando uma história num jantar, seja em cima de um palco. Sua generosidade é lendária: você dá seu tempo, seu dinheiro e seus elogios de mãos abertas e com um coração enorme. Você é leal aos amigos até o fim e os defende contra qualquer um. Suas ambições são grandes, e você mira o topo em tudo o que faz. Você encara o futuro com um otimismo radiante, na certeza de que amanhã será ainda melhor que hoje. Você também tem talento para organizar: transforma o caos em ordem e faz de cada evento um sucesso memorável. Você nasceu mesmo para brilhar.</translation>
    </message>
    <message>
        <source>Your confidence can tip over into arrogance, and you may forget that other people have good ideas too. Your temper is short and can flare up violently, though the storm usually passes as quickly as it arose. You tend to be self-centred, seeing the world first of all through your own needs and wishes. You have little patience with the small faults and slow pace of others, and you may criticise them more harshly than they deserve. You often act on impulse, leaping before you look, and your recklessness can lead you into danger, debts or bitter quarrels that a moment of thought would have avoided.</source>
        <translation>Sua autoconfiança pode virar arrogância, e você pode esquecer que os outros também têm boas ideias. Você tem pavio curto, e seu gênio pode explodir com violência, embora a tempestade costume passar tão depressa quanto surgiu. Você tende ao egocentrismo e vê o mundo antes de tudo pelas lentes das próprias necessidades e desejos. Tem pouca paciência com as pequenas falhas e o ritmo lento dos outros, e pode criticá-los com mais dureza do que merecem. Muitas vezes você age por impulso, sem medir as consequências, e sua imprudência pode levar você a perigos, dívidas ou brigas amargas que um momento de reflexão teria evitado.</translation>
    </message>
    <message>
        <source>You can be very stubborn, and once your mind is made up no argument will move you. You tend to be possessive of both people and things. At times you are lazy, happy to let others do the work while you enjoy your comforts. You may value possessions too highly. You are often introverted, keeping your feelings locked away, and you can be jealous. You are slow to accept change, even when it would help you.</source>
        <translation>Você pode ser muito cabeça-dura: depois que decide algo, nenhum argumento faz você mudar de ideia. Você tende à possessividade, tanto com pessoas quanto com coisas. Às vezes a preguiça vence, e você deixa o trabalho para os outros enquanto curte seu conforto. Talvez dê valor demais aos bens materiais. Muitas vezes você se fecha, guarda os sentimentos a sete chaves e pode sentir ciúme. Você demora a aceitar mudanças, mesmo quando elas ajudariam você.</translation>
    </message>
    <message>
        <source>You can be inconsistent, saying one thing today and quite another tomorrow, which leaves others unsure where they stand. Your restless spirit makes it hard for you to settle down, and you may drift from job to job. You are prone to nervous tension, and your mind sometimes races so fast that you cannot sleep. In love and friendship you can be fickle, losing interest once the first excitement fades. You are easily distracted, and many of your brightest projects are left unfinished when something new catches your eye.</source>
        <translation>Você pode ser inconstante, dizendo uma coisa hoje e outra bem diferente amanhã, o que deixa os outros sem saber o que esperar de você. Seu espírito inquieto não deixa você criar raízes com facilidade, e talvez você pule de emprego em emprego. Seus nervos vivem à flor da pele, e às vezes sua mente acelera tanto que você não consegue dormir. No amor e na amizade você pode ser volúvel e perder o interesse assim que passa a empolgação inicial. Você se distrai com facilidade, e muitos dos seus projetos mais brilhantes ficam inacabados quando algo novo chama sua atenção.</translation>
    </message>
    <message>
        <source>Your moods can change as often as the tides, and the people around you may never know whether to expect sunshine or storms. You find it hard to make up your mind, and you may dither over decisions until the chance has slipped away. You can be shrewd and even selfish, quietly looking after your own interests while appearing to care only for the needs of others. You are easily hurt, taking small remarks to heart and brooding over them for days on end. When you feel insecure or neglected, you may use guilt or tears to manipulate those you love into doing what you want.</source>
        <translation>Seu humor pode mudar tanto quanto as marés, e as pessoas ao seu redor talvez nunca saibam se devem esperar sol ou tempestade. Você tem dificuldade para se decidir e pode hesitar tanto diante de uma escolha que a oportunidade escapa. Pode ser calculista e até egoísta, cuidando discretamente dos próprios interesses enquanto parece se preocupar só com as necessidades dos outros. Você se magoa com facilidade, leva a sério pequenos comentários e fica remoendo tudo por dias a fio. Quando bate a insegurança ou a sensação de abandono, você pode usar a culpa ou as lágrimas para manipular quem ama até conseguir o que quer.</translation>
    </message>
    <message>
        <source>When you are crossed, your temper can explode with a violence that shocks those who know only your sunny side. You can be arrogant, assuming that your way is the only right way and that others should simply follow. Your urge to lead can turn into a need to dominate, and you may take control of situations that are really none of your business. You are sometimes conceited, hungry for praise and deeply hurt when it does not come. Your opinions can harden into dogma, and you may refuse to listen to any point of view but your own. At your worst you are overbearing, filling every room with your presence and leaving little space for anyone else.</source>
        <translation>Quando alguém contraria você, seu gênio pode explodir com uma violência que assusta quem só conhece seu lado luminoso. Você pode ser arrogante e achar que o seu jeito é o único certo e que os outros devem simplesmente seguir você. Sua vontade de liderar pode virar necessidade de dominar, e talvez você assuma o controle de situações que, na verdade, não são da sua conta. Às vezes a vaidade fala alto: você tem fome de elogios e se magoa profundamente quando eles não vêm. Suas opiniões podem endurecer até virar dogmas, e você pode se recusar a ouvir qualquer ponto de vista além do seu. Nos seus piores momentos, você se torna sufocante, enche cada ambiente com sua presença e deixa pouco espaço para os outros.</translation>
    </message>
    <message>
        <source>You can be fussy about details that nobody else would notice, and you may worry endlessly about small things that do not really matter. You tend to be overly critical of others and of yourself, pointing out every little flaw. When things are not done exactly your way, you can become irritable and sharp with the people around you.</source>
        <translation>Você pode implicar com detalhes que ninguém mais notaria e talvez se preocupe sem fim com pequenas coisas que não têm real importância. Você costuma ser exigente demais consigo e com os outros e aponta cada pequeno defeito. Quando as coisas não são feitas exatamente do seu jeito, você pode se irritar e tratar com aspereza as pessoas ao seu redor.</translation>
    </message>
    <message>
        <source>You can be painfully indecisive, weighing each choice so long that the moment to act slips away. You are sometimes gullible, trusting people who do not deserve it. Your love of romance can make you flirtatious, which may cause jealousy in your partner. You can be self-indulgent with food, comfort and luxury, and you tend to depend on others to make you feel whole.</source>
        <translation>Sua indecisão pode ser angustiante: você pesa cada escolha por tanto tempo que o momento de agir passa. Às vezes você peca pela ingenuidade e confia em quem não merece. Seu gosto pelo romance pode levar você ao flerte, o que talvez desperte ciúme em quem está ao seu lado. Você pode exagerar na comida, no conforto e no luxo, e tende a depender dos outros para se completar.</translation>
    </message>
    <message>
        <source>You can be blunt to the point of cruelty, saying exactly what you think without a thought for how it will be received. You have a prying nature, and you may dig into the secrets of others while jealously guarding your own. Your temper is unpredictable, and dark moods can descend without warning. You are sometimes over-confident, sure that you can handle anything alone. At your worst you can be arrogant, looking down upon those who seem weaker or less determined than you, and this can cost you friends.</source>
        <translation>Sua franqueza pode chegar à crueldade: você diz exatamente o que pensa, sem se importar com o efeito de suas palavras. Você tem uma natureza bisbilhoteira e pode vasculhar os segredos dos outros enquanto guarda os seus com ciúme. Seu gênio é imprevisível, e um humor sombrio pode tomar conta de você sem aviso. Às vezes sua autoconfiança é excessiva, e você acredita que consegue resolver tudo sem ajuda. Nos seus piores momentos, você pode ser arrogante e olhar com desdém para quem parece mais fraco ou menos determinado que você, e isso pode lhe custar amizades.</translation>
    </message>
    <message>
        <source>You are outspoken and may say things better left unsaid. Your restless nature makes it hard for you to stay in one place for very long. Your temper can be explosive, though it cools down quickly. You sometimes boast about your adventures and achievements, and you can be tactless with the feelings of others. You also tend to exaggerate, so your stories grow with every telling.</source>
        <translation>Você fala o que pensa e pode dizer coisas que seria melhor calar. Sua natureza inquieta torna difícil ficar muito tempo no mesmo lugar. Seu gênio pode ser explosivo, embora esfrie depressa. Às vezes você se gaba das suas aventuras e conquistas, e pode lhe faltar tato com os sentimentos dos outros. Você também tende a exagerar, e suas histórias crescem a cada vez que são contadas.</translation>
    </message>
    <message>
        <source>You can be rigid in your views, clinging stubbornly to rules and routines long after they have stopped serving any purpose. Your ambition may grow so strong that you sacrifice friendship, family and health to climb a little higher. You can be domineering, expecting others to follow your orders without question or complaint. Your moods can turn dark and heavy, and you may withdraw into a long, brooding silence. You are sometimes miserly, holding on to every penny, and your pessimism can make you expect the worst even when things are going well.</source>
        <translation>Suas opiniões podem ser rígidas, e você se apega com teimosia a regras e rotinas muito depois de elas deixarem de ter qualquer utilidade. Sua ambição pode crescer tanto que você sacrifica amizades, família e saúde para subir um pouco mais. Você pode querer mandar em tudo e esperar que os outros sigam suas ordens sem questionar nem reclamar. Seu humor pode ficar sombrio e pesado, e talvez você se recolha num silêncio longo e taciturno. Às vezes você é mão de vaca e segura cada centavo, e seu pessimismo pode fazer você esperar o pior mesmo quando tudo vai bem.</translation>
    </message>
    <message>
        <source>Despite your wide circle of acquaintances, you have few true friends, and you often prefer to go your own way alone. Even the people who love you may find that you keep them at arm&apos;s length and seldom let them in. You can be unreliable, forgetting promises or changing plans at the last minute. Your temper, usually cool, can suddenly turn violent when your principles or your freedom are threatened. Your eccentric habits may puzzle or irritate the people around you. You can be rude without meaning to be, dismissing opinions you find tedious. Above all you are unpredictable, and even those closest to you can never be quite sure what you will do next.</source>
        <translation>Apesar do seu amplo círculo de conhecidos, você tem poucos amigos de verdade e muitas vezes prefere seguir seu próprio caminho, sem companhia. Mesmo quem ama você pode perceber que você mantém todos a certa distância e raramente deixa alguém se aproximar de verdade. Você pode ser pouco confiável, esquecendo promessas ou mudando os planos na última hora. Seu gênio, em geral tranquilo, pode de repente se tornar violento quando seus princípios ou sua liberdade são ameaçados. Seus hábitos excêntricos podem confundir ou irritar quem está ao seu redor. Você pode ser rude sem querer e descartar opiniões que acha tediosas. Acima de tudo, você é imprevisível, e nem os mais próximos conseguem ter certeza do que você fará em seguida.</translation>
    </message>
    <message>
        <source>You can sink into self-pity when life lets you down. You are often dreamy, lost in your own thoughts while practical matters pile up around you. Money and schedules are not your strong point, and you can be unreliable about deadlines and promises. You are gullible and easily taken in by a sad story or a smooth talker. You also enjoy a good gossip more than you ought, and secrets do not always stay safe with you.</source>
        <translation>Você pode afundar na autopiedade quando a vida não sai como esperado. Muitas vezes você vive no mundo da lua enquanto os assuntos práticos se acumulam ao seu redor. Dinheiro e horários não são seu forte, e você pode não cumprir prazos e promessas. Você acredita nos outros com muita facilidade e se deixa levar por uma história triste ou pela lábia de alguém. Você também gosta de uma boa fofoca mais do que deveria, e segredos nem sempre ficam seguros com você.</translation>
    </message>
    <message>
        <source> is bright scarlet red, the colour of fire and blood. Red speaks of bold leadership and boundless energy, and it shows that you are happiest when you are out in front and setting the pace. It also warns of impulsiveness, and of a strength that can turn domineering when it is not kept in check.</source>
        <translation> é de um vermelho-escarlate vivo, a cor do fogo e do sangue. O vermelho fala de liderança ousada e energia sem limites e mostra que você é mais feliz quando vai à frente e dita o ritmo. Também alerta contra a impulsividade e contra uma força que pode se tornar dominadora quando não é contida.</translation>
    </message>
    <message>
        <source> is yellow-green, like young leaves in early spring. This fresh colour speaks of growth and new beginnings, yet it is also calm and steady, mirroring the stability you bring to everything you touch. It tells of someone who lives in harmony with nature and with others.</source>
        <translation> é de um verde-amarelado, como as folhas novas no início da primavera. Essa cor fresca fala de crescimento e de recomeços, mas também é calma e firme e reflete a estabilidade que você leva a tudo o que toca. Ela revela alguém que vive em harmonia com a natureza e com os outros.</translation>
    </message>
    <message>
        <source> is yellow, the bright colour of sunshine and lively conversation. It stands for interaction and easy exchange, for a youthful openness to new ideas and new faces, and for the warm, sociable spirit that makes you feel instantly at home in any crowd.</source>
        <translation> é amarela, a cor viva do sol e das conversas animadas. Representa a interação e a troca fácil, uma abertura jovial a novas ideias e novos rostos e o espírito caloroso e sociável que faz você se sentir em casa em qualquer roda.</translation>
    </message>
    <message>
        <source> is light emerald, a soft green that recalls still water and the calm, moonlit sea. It speaks of intuition and of a rich and private inner life, and also of a certain aloofness, for you often withdraw into your shell to think things over on your own. The colour invites quiet contemplation and has a gentle, dreamy effect on all who look at it for long.</source>
        <translation> é de um verde-esmeralda claro, um verde suave que lembra águas paradas e o mar calmo ao luar. Fala de intuição e de uma vida interior rica e reservada, e também de certo distanciamento, pois você costuma se recolher na sua concha para refletir a sós. A cor convida à contemplação silenciosa e tem um efeito suave e sonhador em quem a olha por muito tempo.</translation>
    </message>
    <message>
        <source> is bright orange, set beside bands of red and yellow like the flames of a glowing fire or the rays of the summer sun. Orange is the colour of life itself, and together with its neighbours it speaks of power, of radiant health and of the zest with which you throw yourself into everything you do. People born under this sign seem to carry their own warm light wherever they go, and they love to share it.</source>
        <translation> é de um laranja vivo, entre faixas de vermelho e amarelo como as chamas de uma fogueira ardente ou os raios do sol de verão. O laranja é a cor da própria vida e, com as cores vizinhas, fala de poder, de saúde radiante e do entusiasmo com que você se lança em tudo o que faz. Os nativos deste signo parecem levar sua própria luz calorosa aonde quer que vão, e adoram compartilhá-la.</translation>
    </message>
    <message>
        <source> is made of varying shades of grey, from palest silver to the deep slate of a stormy sky. Grey is the colour of careful analysis, of a mind that weighs up every fact before it reaches a considered decision. Its many shades also show your adaptability, for you can blend into any setting and adjust to its needs.</source>
        <translation> tem vários tons de cinza, do prata mais pálido ao cinza-ardósia de um céu de tempestade. O cinza é a cor da análise cuidadosa, de uma mente que pesa cada fato antes de decidir. Os muitos tons também mostram sua adaptabilidade: você se integra a qualquer ambiente e se ajusta ao que ele pede.</translation>
    </message>
    <message>
        <source> has the colour of light lemon, pale and delicate like early morning sunlight. This soft shade speaks of a gentle uncertainty, of a mind that sways between choices as the scales of the sign sway in the breeze. Yet it is also deeply calming, with a healing quality that soothes tired nerves and restores balance. Its beauty is modest rather than showy, just like the quiet grace of people born under this sign.</source>
        <translation> tem a cor do amarelo-limão claro, pálido e delicado como a primeira luz da manhã. Esse tom suave fala de uma leve incerteza, de uma mente que oscila entre escolhas como os pratos da balança oscilam ao vento. Mas também é profundamente tranquilizante, com um poder curativo que alivia os nervos cansados e devolve o equilíbrio. Sua beleza é discreta, e não vistosa, como a graça serena dos nativos deste signo.</translation>
    </message>
    <message>
        <source> is dark red, with a heart placed at its very centre. The deep colour speaks of power and of strong passions that burn steadily beneath a calm and controlled surface. The heart, hidden within the darkness, reflects your love of secrecy and the depths of feeling that you reveal only to those you trust completely.</source>
        <translation> é de um vermelho-escuro, com um coração bem no centro. A cor profunda fala de poder e de paixões fortes que ardem sem cessar sob uma superfície calma e controlada. O coração, escondido na escuridão, reflete seu gosto pelo segredo e a profundidade dos sentimentos que você só revela a quem tem toda a sua confiança.</translation>
    </message>
    <message>
        <source> is dark deep blue, edged with red. The blue recalls the starry night sky and the endless space that the archer longs to explore, while the red gives it warmth, fire and drive. Together these colours speak of harmony between body and mind, of a deep faith in life and in higher ideals, and of a natural authority that others respect. People born under this sign seem to follow a bright star that only they can see.</source>
        <translation> é de um azul-escuro profundo, com borda vermelha. O azul lembra o céu estrelado e o espaço infinito que o arqueiro anseia por explorar, enquanto o vermelho lhe dá calor, fogo e impulso. Juntas, essas cores falam de harmonia entre corpo e mente, de uma fé profunda na vida e em ideais elevados e de uma autoridade natural que os outros respeitam. Os nativos deste signo parecem seguir uma estrela brilhante que só eles enxergam.</translation>
    </message>
    <message>
        <source> is brown and black, the colours of the earth and of the long winter night. Brown speaks of realism and of a practical nature that keeps your feet firmly on the ground, and it reflects your deep respect for tradition and the lessons of history. Black stands for firm principles and for the self-discipline with which you hold to them. Together these sober colours also speak of restriction, for you sometimes set yourself limits that are stricter than they need to be.</source>
        <translation> é marrom e preta, as cores da terra e da longa noite de inverno. O marrom fala de realismo e de um senso prático que mantém você com os pés no chão, e reflete seu profundo respeito pela tradição e pelas lições da história. O preto representa princípios sólidos e a autodisciplina com que você se mantém fiel a eles. Juntas, essas cores sóbrias também falam de restrição, pois às vezes você se impõe limites mais rígidos do que o necessário.</translation>
    </message>
    <message>
        <source>This is the colour of the sea, a clear blue that stretches to the far horizon. Sea blue brings calm to the restless mind and has a good influence on all who live with it, lifting the spirits and inviting quiet happiness. Yet it also carries a faint hint of oblivion, as if one could dissolve into its depths and forget the world.</source>
        <translation>Esta é a cor do mar, um azul límpido que se estende até o horizonte. O azul do mar acalma a mente inquieta e faz bem a quem convive com ele: eleva o ânimo e convida a uma felicidade serena. Mas também traz um leve toque de esquecimento, como se fosse possível sumir em suas profundezas e deixar o mundo para trás.</translation>
    </message>
    <message>
        <source> is lilac and violet, and its wavy shape recalls the gentle motion of water. These soft colours carry a touch of sadness, like music heard in the distance. They also speak of mystery and of an enduring fascination with the supernatural forces that seem to move beneath the surface of things.</source>
        <translation> é lilás e violeta, e sua forma ondulada lembra o movimento suave da água. Essas cores delicadas trazem um toque de tristeza, como uma música ouvida ao longe. Também falam de mistério e de um fascínio duradouro pelas forças sobrenaturais que parecem se mover sob a superfície das coisas.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not a regular file of this user</source>
        <translation>não é um arquivo comum deste usuário</translation>
    </message>
    <message>
        <source>no private folder in %1/.cache</source>
        <translation>nenhuma pasta privada em %1/.cache</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>O programa já está em execução</translation>
    </message>
    <message>
        <source>Qel Vexora is already running and could not open %1: %2</source>
        <translation>O Qel Vexora já está em execução e não conseguiu abrir %1: %2</translation>
    </message>
    <message>
        <source>it did not take the file.</source>
        <translation>ele não aceitou o arquivo.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome do amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail do amigo</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Digite um endereço de e-mail válido</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Digite dois endereços de e-mail diferentes</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Digite seu e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Digite sua mensagem</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Digite o nome do seu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Digite o e-mail do seu amigo</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Pode haver uma atualização disponível para este programa.<byte value="xd"/>Deseja procurar atualizações?</translation>
    </message>
    <message>
        <source>: not a regular file</source>
        <translation>: não é um arquivo comum</translation>
    </message>
    <message>
        <source>: cannot be created</source>
        <translation>: não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>: cannot be taken, so nothing can be stored</source>
        <translation>: não foi possível obter a trava, então nada pode ser guardado</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>The page could not be opened.
%1</source>
        <translation>Não foi possível abrir a página.
%1</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Visit our discussion forum and join the conversation!</source>
        <translation>Visite nosso fórum e participe da conversa!</translation>
    </message>
    <message>
        <source>Have a web site? Get this program co-branded with your site&apos;s name and link, free of charge, and offer it to your visitors as a gift. See Help for the details, or click here for more information.</source>
        <translation>Tem um site? Receba grátis este programa com o nome e o link do seu site e ofereça-o de presente aos seus visitantes. Veja os detalhes na Ajuda ou clique aqui para saber mais.</translation>
    </message>
    <message>
        <source>Start a home business: get a fully branded copy of this program, with your own name on it, for your web site and offer it to your visitors. Click here for more details.</source>
        <translation>Monte um negócio em casa: receba uma cópia deste programa com a sua marca e o seu nome, para oferecer aos visitantes do seu site. Clique aqui e saiba mais.</translation>
    </message>
    <message>
        <source>Visit our web site: %1</source>
        <translation>Visite nosso site: %1</translation>
    </message>
    <message>
        <source>Programs like this one live only through the support of the people who use them. The best way to support us is to visit the Orvanti discussion forum regularly and to take part: ask, answer and share what you have found.</source>
        <translation>Programas como este só existem graças ao apoio de quem os usa. A melhor forma de nos apoiar é frequentar o fórum de discussão da Orvanti e participar: perguntar, responder e compartilhar suas descobertas.</translation>
    </message>
    <message>
        <source>Please visit the Orvanti discussion forum regularly and take part in the talk there: ask a question, answer one or share an idea. Without your visits we cannot keep these programs going and free for everyone.</source>
        <translation>Visite sempre o fórum de discussão da Orvanti e converse por lá: faça uma pergunta, responda a outra ou compartilhe uma ideia. Sem suas visitas, não temos como manter estes programas vivos e gratuitos para todos.</translation>
    </message>
    <message>
        <source>The Orvanti forum is a free place to discuss every esoteric topic, from astrology to tarot. Visit it regularly and join in to help us develop this program further.</source>
        <translation>O fórum da Orvanti é um espaço gratuito para debater todo tema esotérico, da astrologia ao tarô. Visite-o sempre e participe para nos ajudar a aprimorar o programa.</translation>
    </message>
    <message>
        <source>We need your help! Visit the Orvanti discussion forum and take part in its talks, so that we can go on making more programs like this one, free of charge, for you and for your friends to enjoy.</source>
        <translation>Precisamos da sua ajuda! Visite o fórum da Orvanti e participe das conversas, para que possamos seguir criando programas gratuitos como este para você e seus amigos.</translation>
    </message>
    <message>
        <source>If you have enjoyed Qel Vexora, you will love the other programs from Orvanti. We make easy-to-use software on astrology, psychic readings, tarot, numerology and the occult: fun to play with and full of things to learn about yourself and the people around you. Every one of them is made with the same care as this program, and each one is simple enough to use from the first minute. Read your cards, find your lucky numbers or look into your future. Take a look at the whole collection, try the ones that catch your eye, and share your favourites with your friends and family: they will thank you for it.</source>
        <translation>Se você gostou do Qel Vexora, vai adorar os outros programas da Orvanti. Criamos programas fáceis de usar sobre astrologia, vidência, tarô, numerologia e ocultismo: divertidos e cheios de descobertas sobre você e as pessoas ao seu redor. Todos são feitos com o mesmo cuidado deste programa e são simples de usar desde o primeiro minuto. Tire as cartas, descubra seus números da sorte ou desvende o seu futuro. Conheça a coleção completa, experimente os que chamarem sua atenção e compartilhe seus favoritos com amigos e familiares: eles vão agradecer.</translation>
    </message>
    <message>
        <source>Qel Vexora relates each sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour of a flag stands for traits of a person&apos;s temperament, and the dominant colours of a sign&apos;s flag describe the inherent qualities of the people born under it: what drives them and how they meet the world. Orvanti holds all rights to this software.</source>
        <translation>O Qel Vexora relaciona cada signo do zodíaco à psicologia das cores em forma de bandeira zodiacal. Cada cor representa traços de temperamento, e as cores dominantes da bandeira de um signo descrevem as qualidades inatas dos seus nativos: o que os move e como encaram o mundo. Todos os direitos deste software pertencem à Orvanti.</translation>
    </message>
    <message>
        <source>Here is a home business opportunity for you! Make money online, right from your home. Get this program fully branded for your own web site.</source>
        <translation>Uma oportunidade de negócio para você! Ganhe dinheiro online sem sair de casa. Tenha este programa com a sua marca no seu site.</translation>
    </message>
</context>
<context>
    <name>ZodFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Visit us at %1</source>
        <translation>Visite-nos em %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Clique aqui e saiba mais</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Qel Vexora relates every sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour stands for traits of your temperament. Enter your name and date of birth below.</source>
        <translation>O Qel Vexora relaciona cada signo do zodíaco à psicologia das cores em forma de bandeira zodiacal. Cada cor representa traços do seu temperamento. Digite abaixo seu nome e sua data de nascimento.</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Seus dados</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mês de nascimento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Dia de nascimento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Ano de nascimento</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>&amp;Buscar Vexora</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>Abrir uma &amp;leitura salva</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>spoken name of the name box</comment>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>O endereço de e-mail não pode conter espaços</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Indique um amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Indicar agora</translation>
    </message>
    <message>
        <source>Download Orvanti</source>
        <translation>Mais da Orvanti</translation>
    </message>
    <message>
        <source>Click Here To Visit Orvanti</source>
        <translation>Clique e visite a Orvanti</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>frmVexoraResult</name>
    <message>
        <source>Sun Sign Details</source>
        <translation>Seu signo solar</translation>
    </message>
    <message>
        <source>Vexora Details</source>
        <translation>Detalhes Vexora</translation>
    </message>
    <message>
        <source>Reading pages</source>
        <translation>Páginas da leitura</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>Pontos fortes</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>Pontos fracos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Your sun sign is %1</source>
        <translation>Seu signo solar é %1</translation>
    </message>
    <message>
        <source>Your zodiac flag: %1</source>
        <translation>Sua bandeira zodiacal: %1</translation>
    </message>
</context>
</TS>
