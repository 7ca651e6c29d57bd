<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>FileDialogs::ZodFileDialog</name>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <translation>%1
Diese Datei ist schreibgeschützt.
Versuche es mit einem anderen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchtest du die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>ImageList</name>
    <message>
        <source>The sign of %1</source>
        <translation>Das Sternzeichen %1</translation>
    </message>
    <message>
        <source>The flag of %1</source>
        <translation>Die Flagge des Sternzeichens %1</translation>
    </message>
</context>
<context>
    <name>InstanceChannel</name>
    <message>
        <source>it takes no requests.</source>
        <translation>Es nimmt keine Anfragen an.</translation>
    </message>
    <message>
        <source>it cannot be reached (%1).</source>
        <translation>Es ist nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>it cannot be reached.</source>
        <translation>Es ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>it did not answer in time.</source>
        <translation>Es hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>it stopped answering.</source>
        <translation>Es antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>it gave an answer that was not understood.</source>
        <translation>Seine Antwort war nicht zu verstehen.</translation>
    </message>
    <message>
        <source>it ended the call without an answer.</source>
        <translation>Es hat die Verbindung ohne Antwort beendet.</translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <source>Opens %1 in your web browser</source>
        <translation>Öffnet %1 in deinem Webbrowser</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Zur Website</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber Qel Vexora</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>Vexora &amp;finden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>No printer is set as the default printer.</source>
        <translation>Kein Drucker ist als Standarddrucker festgelegt.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped.</source>
        <translation>Der Drucker %1 ist angehalten.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>it is about to end (its exit screen is open).</source>
        <translation>Es wird gerade beendet (sein Abschlussfenster ist offen).</translation>
    </message>
</context>
<context>
    <name>ReadingFiles</name>
    <message>
        <source>The reading could not be saved to %1.
%2</source>
        <translation>Die Deutung konnte nicht unter %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>The reading could not be printed.
%1</source>
        <translation>Die Deutung konnte nicht gedruckt werden.
%1</translation>
    </message>
    <message>
        <source>Qel Vexora reading</source>
        <translation>Qel-Vexora-Deutung</translation>
    </message>
    <message>
        <source>The PDF file could not be made in full.</source>
        <translation>Die PDF-Datei konnte nicht vollständig erstellt werden.</translation>
    </message>
    <message>
        <source>

Save it as a PDF file instead?</source>
        <translation>

Stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save the reading as a PDF file</source>
        <translation>Deutung als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)|*.pdf</source>
        <translation>PDF-Datei (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Quelldatei auswählen</translation>
    </message>
    <message>
        <source>Qel Zodiac Signs (*.zod)|*.zod</source>
        <translation>Qel-Sternzeichen (*.zod)|*.zod</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.
%2</source>
        <translation>Die Datei %1 lässt sich nicht öffnen.
%2</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Deine Sternzeichen-Deutung speichern ....</translation>
    </message>
    <message>
        <source>Rich Text Format | *.zod</source>
        <translation>Rich Text Format | *.zod</translation>
    </message>
    <message>
        <source>These characters of the name cannot be kept in a saved reading and would come back as "?": %1
Save anyway?</source>
        <translation>Diese Zeichen des Namens lassen sich in einer gespeicherten Deutung nicht erhalten und kämen als „?“ zurück: %1
Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The printer system refused the job.</source>
        <translation>Das Drucksystem hat den Auftrag abgelehnt.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not a regular file of this user</source>
        <translation>keine reguläre Datei dieses Benutzers</translation>
    </message>
    <message>
        <source>no private folder in %1/.cache</source>
        <translation>kein privater Ordner in %1/.cache</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits</translation>
    </message>
    <message>
        <source>Qel Vexora is already running and could not open %1: %2</source>
        <translation>Qel Vexora läuft bereits und konnte %1 nicht öffnen: %2</translation>
    </message>
    <message>
        <source>it did not take the file.</source>
        <translation>Es hat die Datei nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>TellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Friend's Name</source>
        <translation>Name deines Freundes</translation>
    </message>
    <message>
        <source>Friend's Email Address</source>
        <translation>E-Mail deines Freundes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte gib zwei verschiedene E-Mail-Adressen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte gib deine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte gib deine Nachricht ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend's Name</source>
        <translation>Bitte gib den Namen deines Freundes ein</translation>
    </message>
    <message>
        <source>Please Enter Your Friend's Email</source>
        <translation>Bitte gib die E-Mail-Adresse deines Freundes ein</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd" />Do you want to check for an update?</source>
        <translation>Möglicherweise gibt es eine neue Version dieses Programms.<byte value="xd" />Möchtest du nach einem Update suchen?</translation>
    </message>
    <message>
        <source>: not a regular file</source>
        <translation>: keine reguläre Datei</translation>
    </message>
    <message>
        <source>: cannot be created</source>
        <translation>: lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>: cannot be taken, so nothing can be stored</source>
        <translation>: Sperre lässt sich nicht setzen, daher kann nichts gespeichert werden</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Visit our discussion forum and join the conversation!</source>
        <translation>Besuche unser Diskussionsforum und rede mit!</translation>
    </message>
    <message>
        <source>Have a web site? Get this program co-branded with your site's name and link, free of charge, and offer it to your visitors as a gift. See Help for the details, or click here for more information.</source>
        <translation>Du hast eine Website? Hol dir dieses Programm kostenlos mit Namen und Link deiner Website und schenk es deinen Besuchern. Details in der Hilfe, oder klick hier für mehr Infos.</translation>
    </message>
    <message>
        <source>Start a home business: get a fully branded copy of this program, with your own name on it, for your web site and offer it to your visitors. Click here for more details.</source>
        <translation>Starte ein Geschäft von zu Hause aus: Hol dir dieses Programm ganz unter deinem eigenen Namen für deine Website und biete es deinen Besuchern an. Klick hier für mehr Details.</translation>
    </message>
    <message>
        <source>Visit our web site: %1</source>
        <translation>Zu unserer Website: %1</translation>
    </message>
    <message>
        <source>Programs like this one live only through the support of the people who use them. The best way to support us is to visit the Orvanti discussion forum regularly and to take part: ask, answer and share what you have found.</source>
        <translation>Programme wie dieses leben allein von der Unterstützung ihrer Nutzer. Am besten hilfst du uns, wenn du regelmäßig das Orvanti-Diskussionsforum besuchst und mitmachst: fragen, antworten, Entdeckungen teilen.</translation>
    </message>
    <message>
        <source>Please visit the Orvanti discussion forum regularly and take part in the talk there: ask a question, answer one or share an idea. Without your visits we cannot keep these programs going and free for everyone.</source>
        <translation>Bitte besuche regelmäßig das Orvanti-Diskussionsforum und rede mit: Stell eine Frage, beantworte eine oder teile eine Idee. Ohne deine Besuche können wir diese Programme nicht weiterführen und für alle kostenlos halten.</translation>
    </message>
    <message>
        <source>The Orvanti forum is a free place to discuss every esoteric topic, from astrology to tarot. Visit it regularly and join in to help us develop this program further.</source>
        <translation>Im Orvanti-Forum sprichst du kostenlos über alle esoterischen Themen, von Astrologie bis Tarot. Schau oft vorbei und mach mit, damit das Programm weiter wachsen kann.</translation>
    </message>
    <message>
        <source>We need your help! Visit the Orvanti discussion forum and take part in its talks, so that we can go on making more programs like this one, free of charge, for you and for your friends to enjoy.</source>
        <translation>Wir brauchen deine Hilfe! Besuche das Orvanti-Diskussionsforum und rede mit, damit wir weiter kostenlose Programme wie dieses machen können – für dich und deine Freunde.</translation>
    </message>
    <message>
        <source>If you have enjoyed Qel Vexora, you will love the other programs from Orvanti. We make easy-to-use software on astrology, psychic readings, tarot, numerology and the occult: fun to play with and full of things to learn about yourself and the people around you. Every one of them is made with the same care as this program, and each one is simple enough to use from the first minute. Read your cards, find your lucky numbers or look into your future. Take a look at the whole collection, try the ones that catch your eye, and share your favourites with your friends and family: they will thank you for it.</source>
        <translation>Wenn dir Qel Vexora gefallen hat, wirst du die anderen Programme von Orvanti lieben. Wir machen einfache Software zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultem: unterhaltsam und voller Dinge, die du über dich und die Menschen um dich herum erfahren kannst. Jedes ist mit derselben Sorgfalt gemacht wie dieses Programm und von der ersten Minute an leicht zu bedienen. Leg dir die Karten, finde deine Glückszahlen oder schau in deine Zukunft. Sieh dir die ganze Sammlung an, probier aus, was dich anspricht, und teile deine Favoriten mit Freunden und Familie: Sie werden es dir danken.</translation>
    </message>
    <message>
        <source>Qel Vexora relates each sign of the zodiac to colour psychology in the form of a zodiac flag. Each colour of a flag stands for traits of a person's temperament, and the dominant colours of a sign's flag describe the inherent qualities of the people born under it: what drives them and how they meet the world. Orvanti holds all rights to this software.</source>
        <translation>Qel Vexora verbindet jedes Tierkreiszeichen mit der Farbpsychologie in Form einer Tierkreisflagge. Jede Farbe steht für Züge des Temperaments, und die Hauptfarben der Flagge eines Zeichens beschreiben die Wesensart der Menschen, die darin geboren sind: was sie antreibt und wie sie der Welt begegnen. Alle Rechte an dieser Software liegen bei Orvanti.</translation>
    </message>
    <message>
        <source>Here is a home business opportunity for you! Make money online, right from your home. Get this program fully branded for your own web site.</source>
        <translation>Dein Geschäft von zu Hause! Verdiene online Geld, bequem von daheim. Hol dir dieses Programm mit deinem Namen für deine Website.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Visit us at %1</source>
        <translation>Besuch uns auf %1</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Klick hier für mehr Details</translation>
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
        <translation>Qel Vexora verbindet jedes Tierkreiszeichen mit der Farbpsychologie in Form einer Tierkreisflagge. Jede Farbe steht für Züge deines Temperaments. Gib unten deinen Namen und dein Geburtsdatum ein.</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Deine Angaben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>&amp;Find Vexora</source>
        <translation>Vexora &amp;finden</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Gespeicherte Deutung öffnen</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Weitersagen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;weitersagen</translation>
    </message>
    <message>
        <source>Download Orvanti</source>
        <translation>Mehr von Orvanti</translation>
    </message>
    <message>
        <source>Click Here To Visit Orvanti</source>
        <translation>Hier geht's zu Orvanti</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>Reading</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>frmVexoraResult</name>
    <message>
        <source>Sun Sign Details</source>
        <translation>Dein Sternzeichen</translation>
    </message>
    <message>
        <source>Vexora Details</source>
        <translation>Vexora-Details</translation>
    </message>
    <message>
        <source>Reading pages</source>
        <translation>Seiten der Deutung</translation>
    </message>
    <message>
        <source>Positive traits</source>
        <translation>Stärken</translation>
    </message>
    <message>
        <source>Negative traits</source>
        <translation>Schwächen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
</TS>