<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BirthDateRules</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Inserisci un giorno o un mese valido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Inserisci un giorno o un mese valido!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [FILE]
</source>
        <translation>Uso: %1 [opzioni] [FILE]
</translation>
    </message>
    <message>
        <source>%1: %2
%3Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
%3Usa &apos;%1 --help&apos; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>valore mancante dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>valore inatteso dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Find your sun sign and what the colours of its zodiac flag say about you.</source>
        <translation>Scopri il tuo segno zodiacale e che cosa dicono di te i colori della sua bandiera.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Una lettura salvata (.zod) da aprire.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME and -display NAME, are passed on to Qt.
</source>
        <translation>
Le opzioni proprie di Qt, come -platform NOME e -display NOME, vengono passate a Qt.
</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>si può aprire un solo file alla volta.</translation>
    </message>
    <message>
        <source>the file name is empty.</source>
        <translation>il nome del file è vuoto.</translation>
    </message>
    <message>
        <source>%1: a graphical display is needed (X11 or Wayland), and none could be reached</source>
        <translation>%1: serve un display grafico (X11 o Wayland), ma nessuno è raggiungibile</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <translation>%1
Questo file è di sola lettura.
Riprova con un altro nome di file.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>ImageList</name>
    <message>
        <source>The sign of %1</source>
        <translation>Il segno zodiacale %1</translation>
    </message>
    <message>
        <source>The flag of %1</source>
        <translation>La bandiera del segno %1</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>it takes no requests.</source>
        <translation>non accetta richieste.</translation>
    </message>
    <message>
        <source>it cannot be reached (%1).</source>
        <translation>non è raggiungibile (%1).</translation>
    </message>
    <message>
        <source>it cannot be reached.</source>
        <translation>non è raggiungibile.</translation>
    </message>
    <message>
        <source>it did not answer in time.</source>
        <translation>non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>it stopped answering.</source>
        <translation>ha smesso di rispondere.</translation>
    </message>
    <message>
        <source>it gave an answer that was not understood.</source>
        <translation>ha dato una risposta incomprensibile.</translation>
    </message>
    <message>
        <source>it ended the call without an answer.</source>
        <translation>ha chiuso la connessione senza rispondere.</translation>
    </message>
    <message>
        <source>the path is too long to hand over.</source>
        <translation>il percorso è troppo lungo per essere trasmesso.</translation>
    </message>
    <message>
        <source>it does not listen for files from other launches.</source>
        <translation>non riceve file da altri avvii del programma.</translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Apre %1 nel tuo browser web</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Guida online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Sito web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>&amp;Trova Vexora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Non è installata nessuna stampante.</translation>
    </message>
    <message>
        <source>No printer is set as the default printer.</source>
        <translation>Nessuna stampante è impostata come predefinita.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>La stampante %1 è ferma.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>it is about to end (its exit screen is open).</source>
        <translation>sta per chiudersi (la sua schermata di uscita è aperta).</translation>
    </message>
    <message>
        <source>Qel Vexora did not open %1: %2</source>
        <translation>Qel Vexora non ha aperto %1: %2</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Sun Sign</source>
        <translation>Segno solare</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Pianeta dominante</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Numero fortunato</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Colore fortunato</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Giorno fortunato</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Affinità</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Pietra natale</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Famous Persons Born Under Your Sign</source>
        <translation>Personaggi famosi del tuo segno</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Pregi</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Difetti</translation>
    </message>
</context>
<context>
    <name>ReadingFiles</name>
    <message>
        <source>The reading could not be saved to %1.
%2</source>
        <translation>Impossibile salvare la lettura in %1.
%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.
%1</source>
        <translation>Impossibile stampare la lettura.
%1</translation>
    </message>
    <message>
        <source>Qel Vexora reading</source>
        <translation>Lettura Qel Vexora</translation>
    </message>
    <message>
        <source>The PDF file could not be made in full.</source>
        <translation>Non è stato possibile creare il file PDF per intero.</translation>
    </message>
    <message>
        <source>

Save it as a PDF file instead?</source>
        <translation>

Vuoi invece salvarla come file PDF?</translation>
    </message>
    <message>
        <source>Save the reading as a PDF file</source>
        <translation>Salva la lettura come file PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)|*.pdf</source>
        <translation>File PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Seleziona il file di origine</translation>
    </message>
    <message>
        <source>Qel Zodiac Signs (*.zod)|*.zod</source>
        <translation>Segni zodiacali Qel (*.zod)|*.zod</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.
%2</source>
        <translation>Impossibile aprire il file %1.
%2</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Salva la tua lettura zodiacale …</translation>
    </message>
    <message>
        <source>Rich Text Format | *.zod</source>
        <translation>Rich Text Format | *.zod</translation>
    </message>
    <message>
        <source>These characters of the name cannot be kept in a saved reading and would come back as &quot;?&quot;: %1
Save anyway?</source>
        <translation>Questi caratteri del nome non si possono conservare in una lettura salvata e alla riapertura diventerebbero «?»: %1
Vuoi salvare comunque?</translation>
    </message>
    <message>
        <source>The printer system refused the job.</source>
        <translation>Il sistema di stampa ha rifiutato il lavoro.</translation>
    </message>
</context>
<context>
    <name>ReadingReport</name>
    <message>
        <source>Qel Vexora reading for %1</source>
        <translation>Lettura Qel Vexora per %1</translation>
    </message>
    <message>
        <source>Born on %1 %2 %3</source>
        <translation>Data di nascita: %1 %2 %3</translation>
    </message>
    <message>
        <source>Born on 1 %1 %2</source>
        <translation>Data di nascita: 1º %1 %2</translation>
    </message>
</context>
<context>
    <name>SavedEntry</name>
    <message>
        <source>Please Check The File.</source>
        <translation>Controlla il file.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <source>Aries</source>
        <translation>Ariete</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>cardinale</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>diamante</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Leone, Sagittario</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>fisso</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>smeraldo</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricorno, Vergine</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gemelli</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>mobile</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>agata</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Acquario, Bilancia</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancro</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>argento</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>perla</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Pesci, Scorpione</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>oro</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>rubino</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Ariete, Sagittario</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vergine</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>zaffiro</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Capricorno, Toro</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>opale</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Acquario, Gemelli</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpione</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Plutone e Marte</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>bordeaux e nero</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>topazio</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Cancro, Pesci</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittario</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>porpora</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Ariete, Leone</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorno</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>granato</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Toro, Vergine</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Urano e Saturno</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>ametista</translation>
    </message>
    <message>
        <source>Gemini, Libra</source>
        <translation>Gemelli, Bilancia</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Pesci</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Nettuno e Giove</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>verde mare</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>acquamarina</translation>
    </message>
    <message>
        <source>Cancer, Scorpio</source>
        <translation>Cancro, Scorpione</translation>
    </message>
    <message>
        <source>FLAG OF ARIES</source>
        <translation>BANDIERA DELL&apos;ARIETE</translation>
    </message>
    <message>
        <source>FLAG OF TAURUS</source>
        <translation>BANDIERA DEL TORO</translation>
    </message>
    <message>
        <source>FLAG OF GEMINI</source>
        <translation>BANDIERA DEI GEMELLI</translation>
    </message>
    <message>
        <source>FLAG OF CANCER</source>
        <translation>BANDIERA DEL CANCRO</translation>
    </message>
    <message>
        <source>FLAG OF LEO</source>
        <translation>BANDIERA DEL LEONE</translation>
    </message>
    <message>
        <source>FLAG OF VIRGO</source>
        <translation>BANDIERA DELLA VERGINE</translation>
    </message>
    <message>
        <source>FLAG OF LIBRA</source>
        <translation>BANDIERA DELLA BILANCIA</translation>
    </message>
    <message>
        <source>FLAG OF SCORPIO</source>
        <translation>BANDIERA DELLO SCORPIONE</translation>
    </message>
    <message>
        <source>FLAG OF SAGITTARIUS</source>
        <translation>BANDIERA DEL SAGITTARIO</translation>
    </message>
    <message>
        <source>FLAG OF CAPRICORN</source>
        <translation>BANDIERA DEL CAPRICORNO</translation>
    </message>
    <message>
        <source>FLAG OF PISCES</source>
        <translation>BANDIERA DEI PESCI</translation>
    </message>
    <message>
        <source>The </source>
        <translation>La </translation>
    </message>
    <message>
        <source>The center of the </source>
        <translation>Il centro della </translation>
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
        <translation>Regina Vittoria, Marilyn Monroe, Frank Lloyd Wright, William Butler Yeats, Natalie Portman.</translation>
    </message>
    <message>
        <source>Princess Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</source>
        <translation>Lady Diana, Frida Kahlo, Gustav Mahler, Lionel Messi, Helen Keller.</translation>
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
        <translation>Hai l&apos;anima del pioniere: niente ti rende più felice che mettere piede su terreni mai esplorati, e non ti accontenti mai di seguire un sentiero già spianato da altri. Conti prima di tutto sulle tue forze e preferisci risolvere un problema con le tue mani piuttosto che aspettare un aiuto. Il tuo coraggio è autentico e contagia senza far rumore: dove gli altri vedono un pericolo, tu vedi una sfida da affrontare a viso aperto. La tua mente è rapida e acuta nell&apos;analisi: inquadri una situazione in un attimo e agisci mentre gli altri stanno ancora valutando le opzioni. Hai energia da vendere, e spesso la gente si chiede dove la trovi. Adori le belle sfide e giochi per vincere, ma un rivale all&apos;altezza, oltre ad accendere il tuo spirito combattivo, si guadagna il tuo rispetto.</translation>
    </message>
    <message>
        <source>You have a patience that others can only envy, and you know that the best things in life grow slowly and are worth the wait. You are practical to the core, preferring solid results to grand promises, and your feet stay firmly on the ground when those around you are carried away. Once you give your loyalty, you give it for life, and the people you love feel safe and cherished in your steady, gentle warmth. You have a shrewd head for money and rarely spend a penny without knowing what it will bring you in return. Friends and colleagues know that you can always be depended upon, because you finish what you start. You work in a careful, methodical way, and your natural caution keeps you from many of the mistakes that trip up more hasty people.</source>
        <translation>Hai una pazienza che gli altri possono solo invidiarti, e sai che le cose migliori della vita crescono lentamente e valgono l&apos;attesa. Hai un senso pratico a tutta prova: preferisci risultati solidi alle grandi promesse, e resti con i piedi per terra quando chi ti circonda si lascia trasportare. Quando dai la tua lealtà, la dai per la vita, e le persone che ami si sentono al sicuro e coccolate dal tuo calore costante e gentile. Hai un gran fiuto per il denaro e raramente spendi un centesimo senza sapere che cosa ti renderà. Amici e colleghi sanno di poter sempre contare su di te, perché porti a termine ciò che inizi. Lavori con cura e metodo, e la tua prudenza naturale ti evita molti degli errori in cui inciampano le persone più frettolose.</translation>
    </message>
    <message>
        <source>You adapt to new people and new places with an ease that others find astonishing, and you are rarely thrown for long by a sudden change of plan. Your talents are wonderfully varied, and you can move from one task to another without losing your stride. Your mind works at lightning speed, picking up ideas, jokes and facts far faster than most people can put them into words. You welcome change rather than fearing it, because every fresh beginning brings something new to explore. You seem to know a little about almost everything, from science and history to the latest gossip, and you love to share what you know. You are lively, witty company, and a party or a long journey is never dull when you are there to keep the conversation sparkling.</source>
        <translation>Ti adatti a persone e luoghi nuovi con una facilità che stupisce gli altri, e un cambio di programma improvviso raramente ti spiazza a lungo. I tuoi talenti sono meravigliosamente vari, e passi da un compito all&apos;altro senza perdere il ritmo. La tua mente lavora alla velocità della luce e coglie idee, battute e fatti molto prima che la maggior parte delle persone riesca a esprimerli a parole. Accogli il cambiamento invece di temerlo, perché ogni nuovo inizio porta qualcosa da scoprire. Sembri sapere un po&apos; di quasi tutto, dalla scienza alla storia fino agli ultimi pettegolezzi, e ami condividere ciò che sai. Sei una compagnia vivace e spiritosa, e una festa o un lungo viaggio non sono mai noiosi quando ci sei tu a far brillare la conversazione.</translation>
    </message>
    <message>
        <source>You are deeply sensitive to the moods of the people around you, and you often sense that something is wrong long before a word has been spoken. Your voice is soft and gentle, and you rarely need to raise it to be heard, because people instinctively lean closer to listen. You offer sympathy freely, and friends in trouble find that your door, and your heart, are always open to them. Your imagination is rich and vivid, filling your inner world with memories, dreams and stories that can carry you far from everyday cares. You feel everything keenly, and your emotions give warmth and colour to all that you do. Above all, you are a natural carer who loves to nurture and protect, whether it is a child, a friend, a garden or a struggling colleague. Your home is your safe haven, and you make it a place where everyone who enters feels welcome and well looked after.</source>
        <translation>Sei profondamente sensibile agli umori di chi ti sta intorno, e spesso intuisci che qualcosa non va molto prima che venga detta una parola. La tua voce è dolce e gentile, e raramente hai bisogno di alzarla per farti sentire, perché d&apos;istinto le persone si avvicinano per ascoltarti. Offri la tua comprensione senza riserve, e gli amici in difficoltà trovano la tua porta, e il tuo cuore, sempre aperti. La tua immaginazione è ricca e vivida, e riempie il tuo mondo interiore di ricordi, sogni e storie che possono portarti lontano dalle preoccupazioni quotidiane. Senti tutto con intensità, e le tue emozioni danno calore e colore a tutto ciò che fai. Soprattutto, hai una naturale vocazione alla cura: ami accudire e proteggere, che si tratti di un bambino, di un amico, di un giardino o di un collega in difficoltà. La casa è il tuo rifugio sicuro, e ne fai un luogo dove chiunque entri si sente accolto e coccolato.</translation>
    </message>
    <message>
        <source>You are modest about your many gifts and would rather let your work speak for you than boast. You hold yourself to the highest standards, and nothing leaves your hands until it is as close to perfect as you can make it. Your home and your desk are clean and orderly, and you know exactly where everything is. You plan ahead with great care, so you are seldom caught unprepared. Your kindness is quiet but genuine, and you help others without fuss. Practical and sensible, you always find a way to get things done.</source>
        <translation>Parli con modestia delle tue molte doti e preferisci lasciar parlare il tuo lavoro piuttosto che vantarti. Ti imponi standard altissimi, e nulla esce dalle tue mani finché non è il più vicino possibile alla perfezione. La tua casa e la tua scrivania sono pulite e ordinate, e sai esattamente dove si trova ogni cosa. Pianifichi con grande cura, quindi è raro che qualcosa ti colga alla sprovvista. La tua gentilezza è discreta ma sincera, e aiuti gli altri senza fare storie. Con senso pratico e giudizio, trovi sempre il modo di portare a termine le cose.</translation>
    </message>
    <message>
        <source>You are a born diplomat, with a gift for seeing every side of an argument and finding the words that bring opposing parties together. Your charm is effortless and warm, and people feel at ease in your company from the first moment. You are a true romantic at heart, and love, beauty and partnership matter to you more than anything else. Your taste is refined and elegant, showing itself in the way you dress, the way you furnish your home and the grace with which you move through the world. You look on the bright side of life and believe that most problems can be solved with goodwill and enough patience. Your artistic eye is keen, and music, painting and fine design give you a joy you love to share with others.</source>
        <translation>Hai il dono naturale della diplomazia: sai vedere ogni lato di una discussione e trovare le parole che avvicinano le parti opposte. Il tuo fascino è spontaneo e caloroso, e le persone si sentono a proprio agio con te fin dal primo momento. Nel profondo hai un&apos;anima romantica, e l&apos;amore, la bellezza e la vita di coppia contano per te più di ogni altra cosa. Il tuo gusto è raffinato ed elegante, e si vede da come ti vesti, da come arredi la casa e dalla grazia con cui ti muovi nel mondo. Guardi il lato positivo della vita e credi che quasi ogni problema si possa risolvere con buona volontà e pazienza. Hai un occhio artistico acuto, e musica, pittura e bel design ti danno una gioia che ami condividere con gli altri.</translation>
    </message>
    <message>
        <source>You live with an intensity that others can feel the moment you walk into a room, and nothing you do is ever done by halves. Your will is strong and utterly unbending, and once you have set your heart on a goal you will pursue it through every obstacle. You carry a quiet power that needs no noise or fuss to make itself felt. Under your calm exterior lies a fighting spirit that you keep well hidden until the moment when it is truly needed. Your perception is remarkable: you read people like open books and see through pretence in an instant. You are driven by deep inner motivation rather than by praise, and you are resourceful enough to turn even the poorest circumstances to your advantage.</source>
        <translation>Vivi con un&apos;intensità che gli altri percepiscono appena entri in una stanza, e non fai mai niente a metà. La tua volontà è forte e del tutto inflessibile, e quando ti fissi un obiettivo lo insegui oltre ogni ostacolo. Porti con te una forza silenziosa che non ha bisogno di rumore né di clamore per farsi sentire. Sotto la tua calma apparente c&apos;è uno spirito combattivo che tieni ben nascosto fino al momento in cui serve davvero. La tua capacità di percezione è straordinaria: leggi le persone come libri aperti e smascheri la finzione in un istante. Ti spinge una profonda motivazione interiore più che il desiderio di lodi, e hai abbastanza risorse da volgere a tuo favore anche le circostanze più avverse.</translation>
    </message>
    <message>
        <source>You are happy-go-lucky by nature, greeting each new day with a smile and trusting that things will somehow work out for the best. Your spirit is adventurous, and you long to travel, to explore distant lands and to meet people whose lives are quite unlike your own. You have an enterprising streak, always ready to start a new venture or to try an idea that nobody else has yet dared to attempt. Your interests are many and varied, and you can turn your hand to sport, study, business or the arts with equal enthusiasm. You are willing to take risks that would make more careful people tremble, and more often than not your boldness is rewarded. Your optimism is boundless and wonderfully catching, lifting the spirits of everyone around you. Life with you is never boring, because you treat the whole world as a playground full of surprises just waiting to be discovered.</source>
        <translation>Hai un&apos;indole spensierata: accogli ogni nuovo giorno con un sorriso, nella fiducia che in un modo o nell&apos;altro tutto andrà per il meglio. Il tuo spirito è avventuroso, e desideri viaggiare, esplorare terre lontane e conoscere persone la cui vita è del tutto diversa dalla tua. Hai spirito d&apos;iniziativa e ti lanci volentieri in una nuova impresa o provi un&apos;idea che nessun altro ha ancora osato tentare. I tuoi interessi sono tanti e vari, e ti dedichi allo sport, allo studio, agli affari o alle arti con lo stesso entusiasmo. Corri rischi che farebbero tremare le persone più prudenti, e il più delle volte la tua audacia viene premiata. Il tuo ottimismo è sconfinato e meravigliosamente contagioso, e risolleva il morale di tutti quelli che ti circondano. La vita con te non è mai noiosa, perché vivi il mondo intero come un parco giochi pieno di sorprese che aspettano solo di essere scoperte.</translation>
    </message>
    <message>
        <source>You respect tradition and value the wisdom of those who came before you, and you find comfort in customs that have stood the test of time. Your character is stable and steady, and in a crisis others turn to you because you remain calm when everyone else loses their head. You are one of the hardest workers anyone could hope to meet, and you never shy away from long hours or tough tasks. You are prudent with your time and your money, thinking carefully before you commit to anything. You are your own sternest critic, always looking for ways to improve, and this honest self-examination helps you grow stronger year by year. Your discipline is admirable, and it carries you steadily towards goals that others would have abandoned.</source>
        <translation>Rispetti la tradizione e dai valore alla saggezza di chi ti ha preceduto, e trovi conforto nelle usanze che hanno superato la prova del tempo. Il tuo carattere è stabile e costante, e nelle crisi gli altri si rivolgono a te perché mantieni la calma quando tutti perdono la testa. La tua capacità di lavoro è fuori dal comune, e non ti tiri mai indietro davanti a giornate interminabili o a compiti difficili. Sei prudente con il tuo tempo e il tuo denaro, e rifletti bene prima di impegnarti in qualcosa. Nessuno è più severo con te di quanto lo sia tu: cerchi sempre modi per migliorare, e questo onesto esame di coscienza ti rende più forte anno dopo anno. La tua disciplina è ammirevole, e ti porta con costanza verso traguardi che altri avrebbero abbandonato.</translation>
    </message>
    <message>
        <source>You have a magnetic personality that draws interesting people to you from every walk of life. You are a humanitarian at heart, and you care deeply about the well-being of people everywhere, not just of those close to you. You have a rare ability to see both sides of any question, which makes you a fair judge and a wise counsellor. Your thinking is unconventional and original, and you are never afraid to break with custom if you believe there is a better way. You are frank and honest, saying what you really think, and people value your directness even when the truth is hard to hear. Your generosity extends to the whole of society, and you gladly give your time, your money and your talents to good causes that aim to make the world a fairer place.</source>
        <translation>Hai una personalità magnetica che attira persone interessanti di ogni estrazione. Nel profondo hai un animo umanitario, e ti sta a cuore il benessere delle persone ovunque si trovino, non solo di chi ti è vicino. Hai la rara capacità di vedere entrambi i lati di ogni questione, e questo fa di te una persona equa nel giudizio e saggia nel consiglio. Il tuo modo di pensare è anticonformista e originale, e non hai mai paura di rompere con le consuetudini se credi che esista una strada migliore. Parli con franchezza e onestà, dici ciò che pensi davvero, e le persone apprezzano la tua schiettezza anche quando la verità è dura da sentire. La tua generosità abbraccia l&apos;intera società, e doni volentieri tempo, denaro e talento a buone cause che vogliono rendere il mondo più giusto.</translation>
    </message>
    <message>
        <source>You adjust gracefully to whatever life sends, flowing around obstacles like water rather than fighting them. You are friendly and approachable, and strangers often find themselves telling you their life stories within minutes. Your sensitivity is a gift, allowing you to feel the joys and sorrows of others as if they were your own. You are popular wherever you go, loved for your gentle humour and kind heart. Home means a lot to you, and you are happiest in a cosy nest surrounded by the people you love. Your intuition is remarkable, and your hunches are very often right. You willingly put the needs of others before your own, and you give without expecting anything in return.</source>
        <translation>Ti adatti con grazia a ciò che la vita ti porta e aggiri gli ostacoli come l&apos;acqua invece di combatterli. Sei cordiale e alla mano, e spesso gli sconosciuti si ritrovano a raccontarti la loro vita nel giro di pochi minuti. La tua sensibilità è un dono che ti fa sentire le gioie e i dolori degli altri come se fossero tuoi. Ovunque tu vada ti fai voler bene per il tuo umorismo garbato e il tuo cuore gentile. La casa conta molto per te, e sei felice soprattutto in un nido accogliente, tra le persone che ami. Il tuo intuito è straordinario, e i tuoi presentimenti sono molto spesso giusti. Metti volentieri i bisogni degli altri prima dei tuoi, e dai senza aspettarti nulla in cambio.</translation>
    </message>
    <message>
        <source>You are a natural leader, and people turn to you without thinking when a decision has to be made or a team needs a captain. Your personality is warm and magnetic, drawing friends, admirers and followers to you wherever you go. You know what you want and are not afraid to say so, and your confident, assertive manner inspires trust in those who work beside you. You love the limelight and feel most alive when all eyes are on you, whether you are telling a story at dinner or standing on a stage. Your generosity is legendary: you give your time, your money and your praise with an open hand and a big heart. You are fiercely loyal to your friends and will defend them against anyone. Your ambitions are large, and you aim for the very top in everything you attempt. You face the future with sunny optimism, convinced that tomorrow will be even better than today. You are also a gifted organiser who can turn chaos into order and make every event a memorable success. You were truly born to shine.</source>
        <translation>Hai la stoffa del leader, e d&apos;istinto gli altri si rivolgono a te quando c&apos;è una decisione da prendere o una squadra ha bisogno di un capitano. La tua personalità è calda e magnetica, e attira amici, ammiratori e seguaci ovunque tu vada. Sai quello che vuoi e non hai paura di dirlo, e i tuoi modi sicuri e decisi ispirano fiducia in chi lavora al tuo fianco. Ami stare sotto i riflettori e ti senti al massimo quando tutti gli occhi sono puntati su di te, che tu stia raccontando una storia a cena o sia su un palco. La tua generosità è leggendaria: doni il tuo tempo, il tuo denaro e le tue lodi a piene mani e con grande cuore. Sei di una lealtà assoluta con gli amici e li difendi contro chiunque. Le tue ambizioni sono grandi, e in tutto ciò che intraprendi punti dritto alla vetta. Guardi al futuro con un ottimismo solare, nella certezza che domani andrà ancora meglio di oggi. Hai anche un vero talento organizzativo: sai trasformare il caos in ordine e fare di ogni evento un successo memorabile. Il tuo destino è brillare.</translation>
    </message>
    <message>
        <source>Your confidence can tip over into arrogance, and you may forget that other people have good ideas too. Your temper is short and can flare up violently, though the storm usually passes as quickly as it arose. You tend to be self-centred, seeing the world first of all through your own needs and wishes. You have little patience with the small faults and slow pace of others, and you may criticise them more harshly than they deserve. You often act on impulse, leaping before you look, and your recklessness can lead you into danger, debts or bitter quarrels that a moment of thought would have avoided.</source>
        <translation>La tua sicurezza può sfociare nell&apos;arroganza, e rischi di dimenticare che anche gli altri hanno buone idee. Ti arrabbi facilmente e con violenza, anche se di solito la tempesta passa in fretta com&apos;è arrivata. Tendi all&apos;egocentrismo e vedi il mondo prima di tutto attraverso i tuoi bisogni e desideri. Hai poca pazienza con i piccoli difetti e la lentezza altrui, e puoi criticare gli altri più duramente di quanto meritino. Spesso agisci d&apos;impulso, senza pensarci due volte, e la tua avventatezza può esporti a pericoli, debiti o aspri litigi che un attimo di riflessione avrebbe evitato.</translation>
    </message>
    <message>
        <source>You can be very stubborn, and once your mind is made up no argument will move you. You tend to be possessive of both people and things. At times you are lazy, happy to let others do the work while you enjoy your comforts. You may value possessions too highly. You are often introverted, keeping your feelings locked away, and you can be jealous. You are slow to accept change, even when it would help you.</source>
        <translation>Puoi essere di una testardaggine assoluta: quando hai deciso, nessun argomento ti smuove. Tendi alla possessività, con le persone come con le cose. A volte cedi alla pigrizia e lasci volentieri il lavoro agli altri mentre ti godi le tue comodità. Rischi di dare troppo valore ai beni materiali. Spesso ti chiudi in te, tieni i sentimenti sotto chiave e puoi cadere nella gelosia. Fatichi ad accettare i cambiamenti, anche quando ti sarebbero utili.</translation>
    </message>
    <message>
        <source>You can be inconsistent, saying one thing today and quite another tomorrow, which leaves others unsure where they stand. Your restless spirit makes it hard for you to settle down, and you may drift from job to job. You are prone to nervous tension, and your mind sometimes races so fast that you cannot sleep. In love and friendship you can be fickle, losing interest once the first excitement fades. You are easily distracted, and many of your brightest projects are left unfinished when something new catches your eye.</source>
        <translation>Puoi essere incostante: dici una cosa oggi e tutt&apos;altra domani, e gli altri non sanno più come regolarsi con te. Il tuo spirito irrequieto ti impedisce di trovare stabilità, e rischi di passare da un lavoro all&apos;altro. Tendi alla tensione nervosa, e a volte la tua mente corre così veloce che non riesci a dormire. In amore e in amicizia puoi essere volubile e perdere interesse quando svanisce l&apos;entusiasmo iniziale. Ti distrai facilmente, e molti dei tuoi progetti più brillanti restano incompiuti quando qualcosa di nuovo attira la tua attenzione.</translation>
    </message>
    <message>
        <source>Your moods can change as often as the tides, and the people around you may never know whether to expect sunshine or storms. You find it hard to make up your mind, and you may dither over decisions until the chance has slipped away. You can be shrewd and even selfish, quietly looking after your own interests while appearing to care only for the needs of others. You are easily hurt, taking small remarks to heart and brooding over them for days on end. When you feel insecure or neglected, you may use guilt or tears to manipulate those you love into doing what you want.</source>
        <translation>I tuoi umori possono cambiare come le maree, e chi ti sta intorno non sa mai se aspettarsi il sole o la tempesta. Fatichi a prendere decisioni, e puoi tentennare così a lungo che l&apos;occasione ti sfugge. A volte mostri scaltrezza e perfino egoismo, e badi in silenzio ai tuoi interessi mentre sembri pensare solo ai bisogni degli altri. Ti offendi facilmente, te la prendi per piccole osservazioni e ci rimugini sopra per giorni. Quando ti mancano sicurezza o attenzioni, puoi usare sensi di colpa o lacrime per manipolare chi ami e ottenere ciò che vuoi.</translation>
    </message>
    <message>
        <source>When you are crossed, your temper can explode with a violence that shocks those who know only your sunny side. You can be arrogant, assuming that your way is the only right way and that others should simply follow. Your urge to lead can turn into a need to dominate, and you may take control of situations that are really none of your business. You are sometimes conceited, hungry for praise and deeply hurt when it does not come. Your opinions can harden into dogma, and you may refuse to listen to any point of view but your own. At your worst you are overbearing, filling every room with your presence and leaving little space for anyone else.</source>
        <translation>Quando qualcuno ti contraddice, la tua collera può esplodere con una violenza che sciocca chi conosce solo il tuo lato solare. Puoi peccare di arroganza, nella convinzione che la tua strada sia l&apos;unica giusta e che agli altri non resti che seguirti. Il tuo bisogno di guidare può trasformarsi in bisogno di dominare, e rischi di prendere in mano situazioni che in realtà non ti riguardano. A volte cedi alla vanità: hai fame di lodi e ci resti molto male quando non arrivano. Le tue opinioni possono irrigidirsi in dogmi, e puoi rifiutarti di ascoltare qualsiasi punto di vista diverso dal tuo. Nei momenti peggiori diventi prepotente, riempi ogni stanza della tua presenza e lasci poco spazio a chiunque altro.</translation>
    </message>
    <message>
        <source>You can be fussy about details that nobody else would notice, and you may worry endlessly about small things that do not really matter. You tend to be overly critical of others and of yourself, pointing out every little flaw. When things are not done exactly your way, you can become irritable and sharp with the people around you.</source>
        <translation>Ti fissi su dettagli che nessun altro noterebbe, e puoi preoccuparti all&apos;infinito di piccole cose che non contano davvero. La tua critica è spesso eccessiva, verso gli altri e verso di te, e non ti sfugge il minimo difetto. Quando le cose non vengono fatte esattamente a modo tuo, puoi diventare irritabile e pungente con chi ti sta intorno.</translation>
    </message>
    <message>
        <source>You can be painfully indecisive, weighing each choice so long that the moment to act slips away. You are sometimes gullible, trusting people who do not deserve it. Your love of romance can make you flirtatious, which may cause jealousy in your partner. You can be self-indulgent with food, comfort and luxury, and you tend to depend on others to make you feel whole.</source>
        <translation>La tua indecisione può essere estenuante: soppesi ogni scelta così a lungo che il momento di agire ti sfugge. A volte pecchi di ingenuità e ti fidi di chi non lo merita. Il tuo amore per il romanticismo può spingerti a flirtare, e questo rischia di far ingelosire chi ti sta accanto. Puoi indulgere troppo in cibo, comodità e lusso, e tendi a dipendere dagli altri per sentirti una persona completa.</translation>
    </message>
    <message>
        <source>You can be blunt to the point of cruelty, saying exactly what you think without a thought for how it will be received. You have a prying nature, and you may dig into the secrets of others while jealously guarding your own. Your temper is unpredictable, and dark moods can descend without warning. You are sometimes over-confident, sure that you can handle anything alone. At your worst you can be arrogant, looking down upon those who seem weaker or less determined than you, and this can cost you friends.</source>
        <translation>La tua franchezza può arrivare alla crudeltà: dici esattamente ciò che pensi senza chiederti come verrà accolto. Hai un&apos;indole indiscreta, e puoi frugare nei segreti altrui custodendo gelosamente i tuoi. La tua collera è imprevedibile, e l&apos;umore nero può piombarti addosso senza preavviso. A volte pecchi di eccessiva sicurezza e credi di poter affrontare tutto senza l&apos;aiuto di nessuno. Nei momenti peggiori l&apos;arroganza prende il sopravvento e guardi dall&apos;alto in basso chi sembra più debole o meno determinato di te, e questo può costarti delle amicizie.</translation>
    </message>
    <message>
        <source>You are outspoken and may say things better left unsaid. Your restless nature makes it hard for you to stay in one place for very long. Your temper can be explosive, though it cools down quickly. You sometimes boast about your adventures and achievements, and you can be tactless with the feelings of others. You also tend to exaggerate, so your stories grow with every telling.</source>
        <translation>Parli senza peli sulla lingua e puoi dire cose che sarebbe meglio tacere. La tua natura irrequieta ti rende difficile restare a lungo nello stesso posto. Il tuo temperamento può essere esplosivo, anche se ti calmi in fretta. A volte ti vanti delle tue avventure e dei tuoi successi, e puoi mancare di tatto con i sentimenti altrui. Tendi anche a esagerare, e le tue storie crescono a ogni racconto.</translation>
    </message>
    <message>
        <source>You can be rigid in your views, clinging stubbornly to rules and routines long after they have stopped serving any purpose. Your ambition may grow so strong that you sacrifice friendship, family and health to climb a little higher. You can be domineering, expecting others to follow your orders without question or complaint. Your moods can turn dark and heavy, and you may withdraw into a long, brooding silence. You are sometimes miserly, holding on to every penny, and your pessimism can make you expect the worst even when things are going well.</source>
        <translation>Le tue idee possono irrigidirsi, e ti aggrappi con ostinazione a regole e abitudini anche molto dopo che hanno smesso di servire a qualcosa. La tua ambizione può diventare così forte da farti sacrificare amicizie, famiglia e salute pur di salire un po&apos; più in alto. Puoi essere prepotente e aspettarti che gli altri eseguano i tuoi ordini senza discutere né lamentarsi. I tuoi umori possono farsi cupi e pesanti, e rischi di chiuderti in un lungo silenzio a rimuginare. A volte pecchi di avarizia e tieni stretto ogni centesimo, e il tuo pessimismo può farti aspettare il peggio anche quando le cose vanno bene.</translation>
    </message>
    <message>
        <source>Despite your wide circle of acquaintances, you have few true friends, and you often prefer to go your own way alone. Even the people who love you may find that you keep them at arm&apos;s length and seldom let them in. You can be unreliable, forgetting promises or changing plans at the last minute. Your temper, usually cool, can suddenly turn violent when your principles or your freedom are threatened. Your eccentric habits may puzzle or irritate the people around you. You can be rude without meaning to be, dismissing opinions you find tedious. Above all you are unpredictable, and even those closest to you can never be quite sure what you will do next.</source>
        <translation>Malgrado la tua ampia cerchia di conoscenti, hai pochi veri amici, e spesso preferisci andare per la tua strada in solitudine. Anche chi ti ama può accorgersi che lo tieni a distanza e raramente gli apri la porta. Puoi essere inaffidabile e dimenticare promesse o cambiare programma all&apos;ultimo minuto. Il tuo temperamento, di solito calmo, può accendersi all&apos;improvviso con violenza quando i tuoi principi o la tua libertà sono minacciati. Le tue abitudini eccentriche possono sconcertare o irritare chi ti sta intorno. Puoi essere scortese senza volerlo e liquidare le opinioni che trovi noiose. Soprattutto sei imprevedibile, e nemmeno le persone più vicine possono mai sapere con certezza che cosa farai.</translation>
    </message>
    <message>
        <source>You can sink into self-pity when life lets you down. You are often dreamy, lost in your own thoughts while practical matters pile up around you. Money and schedules are not your strong point, and you can be unreliable about deadlines and promises. You are gullible and easily taken in by a sad story or a smooth talker. You also enjoy a good gossip more than you ought, and secrets do not always stay safe with you.</source>
        <translation>Quando la vita ti delude, puoi sprofondare nell&apos;autocommiserazione. Spesso hai la testa tra le nuvole e ti perdi nei tuoi pensieri mentre le questioni pratiche si accumulano intorno a te. Soldi e orari non sono il tuo forte, e con scadenze e promesse puoi rivelarti inaffidabile. Pecchi di ingenuità e ti lasci abbindolare facilmente da una storia triste o da un abile imbonitore. Ti piace anche spettegolare più del dovuto, e con te i segreti non sono sempre al sicuro.</translation>
    </message>
    <message>
        <source> is bright scarlet red, the colour of fire and blood. Red speaks of bold leadership and boundless energy, and it shows that you are happiest when you are out in front and setting the pace. It also warns of impulsiveness, and of a strength that can turn domineering when it is not kept in check.</source>
        <translation> è di uno scarlatto acceso, il colore del fuoco e del sangue. Il rosso parla di guida audace e di energia sconfinata, e mostra che sei più felice quando stai in testa e detti il ritmo. Mette però in guardia anche dall&apos;impulsività e da una forza che diventa prepotente se non la tieni a freno.</translation>
    </message>
    <message>
        <source> is yellow-green, like young leaves in early spring. This fresh colour speaks of growth and new beginnings, yet it is also calm and steady, mirroring the stability you bring to everything you touch. It tells of someone who lives in harmony with nature and with others.</source>
        <translation> è di un verde-giallo, come le foglie giovani a inizio primavera. Questo colore fresco parla di crescita e di nuovi inizi, ma è anche calmo e costante, e rispecchia la stabilità che porti in tutto ciò che tocchi. Racconta di chi vive in armonia con la natura e con gli altri.</translation>
    </message>
    <message>
        <source> is yellow, the bright colour of sunshine and lively conversation. It stands for interaction and easy exchange, for a youthful openness to new ideas and new faces, and for the warm, sociable spirit that makes you feel instantly at home in any crowd.</source>
        <translation> è gialla, il colore luminoso del sole e delle conversazioni vivaci. Rappresenta lo scambio e la comunicazione spontanea, la curiosità giovanile per idee e volti nuovi e lo spirito caldo e socievole che ti fa sentire subito a casa in qualsiasi compagnia.</translation>
    </message>
    <message>
        <source> is light emerald, a soft green that recalls still water and the calm, moonlit sea. It speaks of intuition and of a rich and private inner life, and also of a certain aloofness, for you often withdraw into your shell to think things over on your own. The colour invites quiet contemplation and has a gentle, dreamy effect on all who look at it for long.</source>
        <translation> è verde smeraldo chiaro, un verde tenue che ricorda l&apos;acqua ferma e il mare calmo sotto la luna. Parla di intuito e di una vita interiore ricca e riservata, e anche di un certo distacco, perché spesso ti chiudi nel tuo guscio a riflettere per conto tuo. Il colore invita alla contemplazione e ha un effetto dolce e sognante su chi lo guarda a lungo.</translation>
    </message>
    <message>
        <source> is bright orange, set beside bands of red and yellow like the flames of a glowing fire or the rays of the summer sun. Orange is the colour of life itself, and together with its neighbours it speaks of power, of radiant health and of the zest with which you throw yourself into everything you do. People born under this sign seem to carry their own warm light wherever they go, and they love to share it.</source>
        <translation> è arancione acceso, affiancata da fasce rosse e gialle come le fiamme di un fuoco ardente o i raggi del sole d&apos;estate. L&apos;arancione è il colore della vita stessa e, insieme al rosso e al giallo, parla di forza, di salute radiosa e dello slancio con cui ti getti in tutto ciò che fai. Chi nasce sotto questo segno sembra portare ovunque una propria luce calda, e ama condividerla.</translation>
    </message>
    <message>
        <source> is made of varying shades of grey, from palest silver to the deep slate of a stormy sky. Grey is the colour of careful analysis, of a mind that weighs up every fact before it reaches a considered decision. Its many shades also show your adaptability, for you can blend into any setting and adjust to its needs.</source>
        <translation> ha varie sfumature di grigio, dall&apos;argento più pallido all&apos;ardesia di un cielo in tempesta. Il grigio è il colore dell&apos;analisi attenta, di una mente che soppesa ogni fatto prima di decidere. Le sue molte sfumature mostrano anche la tua duttilità: ti adatti a ogni ambiente e alle sue esigenze.</translation>
    </message>
    <message>
        <source> has the colour of light lemon, pale and delicate like early morning sunlight. This soft shade speaks of a gentle uncertainty, of a mind that sways between choices as the scales of the sign sway in the breeze. Yet it is also deeply calming, with a healing quality that soothes tired nerves and restores balance. Its beauty is modest rather than showy, just like the quiet grace of people born under this sign.</source>
        <translation> ha il colore del limone chiaro, pallido e delicato come la prima luce del mattino. Questa tinta tenue parla di una dolce incertezza, di una mente che oscilla tra le scelte come i piatti della bilancia nella brezza. Eppure è anche molto rilassante, con un potere curativo che distende i nervi stanchi e riporta l&apos;equilibrio. La sua bellezza è sobria, non vistosa, come la grazia discreta dei nati del segno.</translation>
    </message>
    <message>
        <source> is dark red, with a heart placed at its very centre. The deep colour speaks of power and of strong passions that burn steadily beneath a calm and controlled surface. The heart, hidden within the darkness, reflects your love of secrecy and the depths of feeling that you reveal only to those you trust completely.</source>
        <translation> è di un rosso scuro, con un cuore proprio al centro. Il colore profondo parla di potere e di forti passioni che ardono costanti sotto una superficie calma e controllata. Il cuore, nascosto nel buio, riflette il tuo amore per il segreto e la profondità dei sentimenti che riveli solo a chi ha tutta la tua fiducia.</translation>
    </message>
    <message>
        <source> is dark deep blue, edged with red. The blue recalls the starry night sky and the endless space that the archer longs to explore, while the red gives it warmth, fire and drive. Together these colours speak of harmony between body and mind, of a deep faith in life and in higher ideals, and of a natural authority that others respect. People born under this sign seem to follow a bright star that only they can see.</source>
        <translation> è di un blu scuro e profondo, bordato di rosso. Il blu ricorda il cielo stellato e gli spazi infiniti che l&apos;arciere sogna di esplorare, mentre il rosso gli dà calore, fuoco e slancio. Insieme questi colori parlano di armonia tra corpo e mente, di una fede profonda nella vita e negli alti ideali e di un&apos;autorità naturale che gli altri rispettano. I nati del segno sembrano seguire una stella luminosa che nessun altro vede.</translation>
    </message>
    <message>
        <source> is brown and black, the colours of the earth and of the long winter night. Brown speaks of realism and of a practical nature that keeps your feet firmly on the ground, and it reflects your deep respect for tradition and the lessons of history. Black stands for firm principles and for the self-discipline with which you hold to them. Together these sober colours also speak of restriction, for you sometimes set yourself limits that are stricter than they need to be.</source>
        <translation> è marrone e nera, i colori della terra e della lunga notte d&apos;inverno. Il marrone parla di realismo e di un senso pratico che ti tiene con i piedi per terra, e riflette il tuo profondo rispetto per la tradizione e per le lezioni della storia. Il nero rappresenta i principi saldi e l&apos;autodisciplina con cui li mantieni. Insieme, questi colori sobri parlano anche di restrizione, perché a volte ti imponi limiti più severi del necessario.</translation>
    </message>
    <message>
        <source>This is the colour of the sea, a clear blue that stretches to the far horizon. Sea blue brings calm to the restless mind and has a good influence on all who live with it, lifting the spirits and inviting quiet happiness. Yet it also carries a faint hint of oblivion, as if one could dissolve into its depths and forget the world.</source>
        <translation>Questo è il colore del mare, un azzurro limpido fino al lontano orizzonte. L&apos;azzurro mare calma la mente inquieta e fa bene a chi ne è circondato: solleva il morale e invita a una serena felicità. Eppure ha anche un lieve sentore di oblio, come se ci si potesse sciogliere nelle sue profondità e dimenticare il mondo.</translation>
    </message>
    <message>
        <source> is lilac and violet, and its wavy shape recalls the gentle motion of water. These soft colours carry a touch of sadness, like music heard in the distance. They also speak of mystery and of an enduring fascination with the supernatural forces that seem to move beneath the surface of things.</source>
        <translation> è lilla e viola, e la sua forma ondulata ricorda il dolce moto dell&apos;acqua. Questi colori tenui hanno un velo di malinconia, come una musica udita da lontano. Parlano anche di mistero e di un fascino duraturo per le forze soprannaturali che sembrano muoversi sotto la superficie delle cose.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not a regular file of this user</source>
        <translation>non è un file regolare di questo utente</translation>
    </message>
    <message>
        <source>no private folder in %1/.cache</source>
        <translation>nessuna cartella privata in %1/.cache</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Il programma è già in esecuzione</translation>
    </message>
    <message>
        <source>Qel Vexora is already running and could not open %1: %2</source>
        <translation>Qel Vexora è già in esecuzione e non ha potuto aprire %1: %2</translation>
    </message>
    <message>
        <source>it did not take the file.</source>
        <translation>non ha accettato il file.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>La tua e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome dell&apos;amico</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail dell&apos;amico</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Inserisci due indirizzi e-mail diversi</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Inserisci il tuo indirizzo e-mail</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Inserisci il tuo messaggio</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Inserisci il nome del tuo amico</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Inserisci l&apos;indirizzo e-mail del tuo amico</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Potrebbe esserci un aggiornamento per questo programma.<byte value="xd"/>Vuoi cercare gli aggiornamenti?</translation>
    </message>
    <message>
        <source>: not a regular file</source>
        <translation>: non è un file regolare</translation>
    </message>
    <message>
        <source>: cannot be created</source>
        <translation>: impossibile creare la cartella</translation>
    </message>
    <message>
        <source>: cannot be taken, so nothing can be stored</source>
        <translation>: impossibile acquisire il blocco, quindi non si può salvare nulla</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>The page could not be opened.
%1</source>
        <translation>Impossibile aprire la pagina.
%1</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Visit our discussion forum and join the conversation!</source>
        <translation>Visita il nostro forum e di&apos; la tua!</translation>
    </message>
    <message>
        <source>Have a web site? Get this program co-branded with your site&apos;s name and link, free of charge, and offer it to your visitors as a gift. See Help for the details, or click here for more information.</source>
        <translation>Hai un sito web? Ricevi gratis questo programma con nome e link del tuo sito e regalalo ai tuoi visitatori. Trovi i dettagli nella Guida, oppure clicca qui per saperne di più.</translation>
    </message>
    <message>
        <source>Start a home business: get a fully branded copy of this program, with your own name on it, for your web site and offer it to your visitors. Click here for more details.</source>
        <translation>Avvia un&apos;attività da casa: ottieni una copia di questo programma tutta a tuo nome per il tuo sito web e offrila ai tuoi visitatori. Clicca qui per maggiori dettagli.</translation>
    </message>
    <message>
        <source>Visit our web site: %1</source>
        <translation>Il nostro sito: %1</translation>
    </message>
    <message>
        <source>Programs like this one live only through the support of the people who use them. The best way to support us is to visit the Orvanti discussion forum regularly and to take part: ask, answer and share what you have found.</source>
        <translation>Programmi come questo vivono solo grazie al sostegno di chi li usa. Il modo migliore per sostenerci è frequentare il forum di Orvanti e partecipare: chiedere, rispondere, condividere le tue scoperte.</translation>
    </message>
    <message>
        <source>Please visit the Orvanti discussion forum regularly and take part in the talk there: ask a question, answer one or share an idea. Without your visits we cannot keep these programs going and free for everyone.</source>
        <translation>Visita spesso il forum di Orvanti e partecipa alle discussioni: fai una domanda, rispondi a qualcuno o condividi un&apos;idea. Senza le tue visite non possiamo portare avanti questi programmi e mantenerli gratuiti per tutti.</translation>
    </message>
    <message>
        <source>The Orvanti forum is a free place to discuss every esoteric topic, from astrology to tarot. Visit it regularly and join in to help us develop this program further.</source>
        <translation>Il forum di Orvanti è gratuito e aperto a ogni tema esoterico, dall&apos;astrologia ai tarocchi. Visitalo spesso e partecipa: ci aiuterai a far crescere questo programma.</translation>
    </message>
    <message>
        <source>We need your help! Visit the Orvanti discussion forum and take part in its talks, so that we can go on making more programs like this one, free of charge, for you and for your friends to enjoy.</source>
        <translation>Abbiamo bisogno di te! Visita il forum di Orvanti e partecipa alle discussioni: così potremo creare altri programmi gratuiti come questo, per te e per i tuoi amici.</translation>
    </message>
    <message>
        <source>If you have enjoyed Qel Vexora, you will love the other programs from Orvanti. We make easy-to-use software on astrology, psychic readings, tarot, numerology and the occult: fun to play with and full of things to learn about yourself and the people around you. Every one of them is made with the same care as this program, and each one is simple enough to use from the first minute. Read your cards, find your lucky numbers or look into your future. Take a look at the whole collection, try the ones that catch your eye, and share your favourites with your friends and family: they will thank you for it.</source>
        <translation>Se Qel Vexora ti è piaciuto, adorerai gli altri programmi di Orvanti. Creiamo software semplici da usare su astrologia, chiaroveggenza, tarocchi, numerologia e occultismo: divertenti da provare e pieni di spunti per scoprire di più su di te e sulle persone che ti circondano. Ognuno è realizzato con la stessa cura di questo programma ed è intuitivo fin dal primo minuto. Leggi le carte, trova i tuoi numeri fortunati o scruta il tuo futuro. Dai un&apos;occhiata all&apos;intera collezione, prova quelli che ti incuriosiscono e condividi i tuoi preferiti con amici e familiari: te ne saranno grati.</translation>
    </message>
    <message>
        <source>Qel Vexora relates each sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour of a flag stands for traits of a person&apos;s temperament, and the dominant colours of a sign&apos;s flag describe the inherent qualities of the people born under it: what drives them and how they meet the world. Orvanti holds all rights to this software.</source>
        <translation>Qel Vexora associa ogni segno dello zodiaco alla psicologia del colore tramite una bandiera zodiacale. Ogni colore di una bandiera indica tratti del temperamento, e i colori dominanti della bandiera di un segno descrivono le qualità innate dei suoi nati: cosa li spinge e come affrontano il mondo. Tutti i diritti su questo software sono di Orvanti.</translation>
    </message>
    <message>
        <source>Here is a home business opportunity for you! Make money online, right from your home. Get this program fully branded for your own web site.</source>
        <translation>Ecco un lavoro da casa per te! Guadagna online senza muoverti. Ottieni questo programma tutto a tuo nome per il tuo sito web.</translation>
    </message>
</context>
<context>
    <name>ZodFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Visit us at %1</source>
        <translation>Visitaci su %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Clicca qui per i dettagli</translation>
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
        <translation>Qel Vexora associa ogni segno dello zodiaco alla psicologia del colore tramite una bandiera zodiacale. Ogni colore indica tratti del tuo temperamento. Inserisci qui sotto nome e data di nascita.</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>I tuoi dati</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Nascita</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mese di nascita</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Giorno di nascita</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Anno di nascita</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>&amp;Trova Vexora</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Riapri una lettura salvata</translation>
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
        <translation>L&apos;indirizzo e-mail non può contenere spazi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Passaparola</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Consiglialo ora</translation>
    </message>
    <message>
        <source>Download Orvanti</source>
        <translation>Scopri Orvanti</translation>
    </message>
    <message>
        <source>Click Here To Visit Orvanti</source>
        <translation>Vai al sito di Orvanti</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
</context>
<context>
    <name>frmVexoraResult</name>
    <message>
        <source>Sun Sign Details</source>
        <translation>Il tuo segno</translation>
    </message>
    <message>
        <source>Vexora Details</source>
        <translation>Info Vexora</translation>
    </message>
    <message>
        <source>Reading pages</source>
        <translation>Pagine della lettura</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>Pregi</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>Difetti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Your sun sign is %1</source>
        <translation>Il tuo segno zodiacale è %1</translation>
    </message>
    <message>
        <source>Your zodiac flag: %1</source>
        <translation>La tua bandiera zodiacale: %1</translation>
    </message>
</context>
</TS>
