<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
    <message>
        <source>BRUMANTIS S.r.l. - Elettronica per l&apos;autoveicolo</source>
        <translation>BRUMANTIS S.r.l. - Kfz-Elektronik</translation>
    </message>
    <message>
        <source>Via dei Motori 4 - 41100 Modena (MO) - Italia</source>
        <translation>Via dei Motori 4 - 41100 Modena (MO) - Italien</translation>
    </message>
    <message>
        <source>Tel. +39 059 000 0000 - Fax +39 059 000 0001</source>
        <translation>Tel. +39 059 000 0000 - Fax +39 059 000 0001</translation>
    </message>
    <message>
        <source>Collegamento al sito Internet di BRUMANTIS</source>
        <translation>Link zur BRUMANTIS-Website</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FBackDoor</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>PalInitDlg</name>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>TREVALION STANDARD</source>
        <translation>TREVALION STANDARD</translation>
    </message>
    <message>
        <source>1. Scegliere la famiglia a cui appartiene la centralina</source>
        <translation>1. Die Familie des Steuergeräts wählen</translation>
    </message>
    <message>
        <source>2. Selezionare il firmware tra quelli proposti</source>
        <translation>2. Die Firmware unter den angebotenen auswählen</translation>
    </message>
    <message>
        <source>3. Premere il tasto</source>
        <translation>3. Drücken Sie</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMMIERUNG</translation>
    </message>
    <message>
        <source> ATTENZIONE: operazione IRREVERSIBILE</source>
        <translation> ACHTUNG: UNUMKEHRBARER Vorgang</translation>
    </message>
    <message>
        <source>(eccetto Trevalion R)</source>
        <translation>(außer Trevalion R)</translation>
    </message>
    <message>
        <source> Scelta dati </source>
        <translation> Datenauswahl </translation>
    </message>
    <message>
        <source> Famiglia ECU </source>
        <translation> ECU-Familie </translation>
    </message>
    <message>
        <source> Firmware </source>
        <translation> Firmware </translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Programmazione non necessaria</source>
        <translation>Programmierung nicht nötig</translation>
    </message>
    <message>
        <source>ATTENZIONE</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>E' stata richiesta la codifica della famiglia:</source>
        <translation>Die Kodierung folgender Familie wurde verlangt:</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; rinuncia</source>
        <translation>&lt;&lt;&lt; verzichten</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>conferma DEFINITIVA &gt;&gt;&gt;</source>
        <translation>ENDGÜLTIG bestätigen &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Progressione comunicazioni</source>
        <translation>Kommunikationsfortschritt</translation>
    </message>
    <message>
        <source> Stato di avanzamento </source>
        <translation> Fortschritt </translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>101</comment>
        <translation>Original-EPROMs (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|Modifizierte EPROMs (*.mod;*.mix)|*.MOD;*.MIX|Mix-EPROMs (*.mix)|*.MIX|EPROMs (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|Alkohol-EPROMs (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>102</comment>
        <translation>Original-EPROMs (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|Modifizierte EPROMs (*.mod;*.mix)|*.MOD;*.MIX|Mix-EPROMs (*.mix)|*.MIX|EPROMs (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|Alkohol-EPROMs (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Selezione EPROM Originale</source>
        <comment>209</comment>
        <translation>Original-EPROM auswählen</translation>
    </message>
    <message>
        <source>Selezione EPROM Modificata</source>
        <comment>210</comment>
        <translation>Modifizierte EPROM auswählen</translation>
    </message>
    <message>
        <source>Salvataggio EPROM modificata</source>
        <comment>214</comment>
        <translation>Modifizierte EPROM speichern</translation>
    </message>
    <message>
        <source>Salvataggio EPROM originale</source>
        <comment>223</comment>
        <translation>Original-EPROM speichern</translation>
    </message>
    <message>
        <source>Tipo</source>
        <comment>400</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Nome</source>
        <comment>401</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>402</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Data e Ora</source>
        <comment>407</comment>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Operazione completata</source>
        <comment>411</comment>
        <translation>Vorgang abgeschlossen</translation>
    </message>
    <message>
        <source>TRV2004 per Windows</source>
        <comment>500</comment>
        <translation>TRV2004 für Windows</translation>
    </message>
    <message>
        <source>versione</source>
        <comment>501</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>528</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Cartella</source>
        <comment>530</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Riavviare il programma per rendere effettive le modifiche</source>
        <comment>605</comment>
        <translation>Starten Sie das Programm neu, damit die Änderungen wirksam werden</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un file</source>
        <comment>709</comment>
        <translation>Zuerst muss eine Datei ausgewählt werden</translation>
    </message>
    <message>
        <source>Il file selezionato ha una lunghezza non valida per l&apos;operazione richiesta.</source>
        <comment>712</comment>
        <translation>Die ausgewählte Datei hat eine für den gewünschten Vorgang ungültige Länge.</translation>
    </message>
    <message>
        <source>File già esistente. Confermi sovrascrittura?</source>
        <comment>721</comment>
        <translation>Die Datei existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>File firmware errato o mancante</source>
        <comment>722</comment>
        <translation>Firmware-Datei fehlerhaft oder nicht vorhanden</translation>
    </message>
    <message>
        <source>Confermi la cancellazione COMPLETA di TREVALION?</source>
        <comment>724</comment>
        <translation>VOLLSTÄNDIGES Löschen des TREVALION bestätigen?</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;operazione richiesta</source>
        <comment>813</comment>
        <translation>Nicht genügend Speicher für den gewünschten Vorgang</translation>
    </message>
    <message>
        <source>Inserire la descrizione (max 16 caratteri).</source>
        <comment>839</comment>
        <translation>Beschreibung eingeben (max. 16 Zeichen).</translation>
    </message>
    <message>
        <source>La descrizione contiene caratteri che il dispositivo non può mostrare.</source>
        <comment>840</comment>
        <translation>Die Beschreibung enthält Zeichen, die das Gerät nicht anzeigen kann.</translation>
    </message>
    <message>
        <source>Il file è stato salvato, ma la sua descrizione non è stata memorizzata:</source>
        <comment>841</comment>
        <translation>Die Datei wurde gespeichert, ihre Beschreibung jedoch nicht:</translation>
    </message>
    <message>
        <source>TREVALION</source>
        <comment>950</comment>
        <translation>TREVALION</translation>
    </message>
    <message>
        <source>timeout [1]</source>
        <comment>951</comment>
        <translation>Zeitüberschreitung [1]</translation>
    </message>
    <message>
        <source>checksum errato [2]</source>
        <comment>952</comment>
        <translation>falsche Prüfsumme [2]</translation>
    </message>
    <message>
        <source>lunghezza errata [3]</source>
        <comment>953</comment>
        <translation>falsche Länge [3]</translation>
    </message>
    <message>
        <source>parametro non valido [4]</source>
        <comment>954</comment>
        <translation>ungültiger Parameter [4]</translation>
    </message>
    <message>
        <source>errore durante la cancellazione di Data Flash [5]</source>
        <comment>955</comment>
        <translation>Fehler beim Löschen des Data Flash [5]</translation>
    </message>
    <message>
        <source>errore durante la scrittura su Data Flash [6]</source>
        <comment>956</comment>
        <translation>Fehler beim Schreiben in den Data Flash [6]</translation>
    </message>
    <message>
        <source>errore durante la lettura di Data Flash [7]</source>
        <comment>957</comment>
        <translation>Fehler beim Lesen des Data Flash [7]</translation>
    </message>
    <message>
        <source>indirizzo errato [8]</source>
        <comment>958</comment>
        <translation>falsche Adresse [8]</translation>
    </message>
    <message>
        <source>lunghezza pacchetto non conforme [9]</source>
        <comment>959</comment>
        <translation>unzulässige Paketlänge [9]</translation>
    </message>
    <message>
        <source>checksum Data Flash errato [10]</source>
        <comment>960</comment>
        <translation>falsche Data-Flash-Prüfsumme [10]</translation>
    </message>
    <message>
        <source>errore comunicazione [11]</source>
        <comment>961</comment>
        <translation>Kommunikationsfehler [11]</translation>
    </message>
    <message>
        <source>errore comunicazione [12]</source>
        <comment>962</comment>
        <translation>Kommunikationsfehler [12]</translation>
    </message>
    <message>
        <source>codice lingua non valido [13]</source>
        <comment>963</comment>
        <translation>ungültiger Sprachcode [13]</translation>
    </message>
    <message>
        <source>seed/key [14]</source>
        <comment>964</comment>
        <translation>Seed/Key [14]</translation>
    </message>
    <message>
        <source>Errore generico #</source>
        <comment>1000</comment>
        <translation>Allgemeiner Fehler #</translation>
    </message>
    <message>
        <source>Errore di comunicazione (checksum)</source>
        <comment>1001</comment>
        <translation>Kommunikationsfehler (Prüfsumme)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>1002</comment>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Linea 485 occupata</source>
        <comment>1003</comment>
        <translation>RS-485-Leitung belegt</translation>
    </message>
    <message>
        <source>Errore di trasmissione</source>
        <comment>1004</comment>
        <translation>Übertragungsfehler</translation>
    </message>
    <message>
        <source>Errore durante l&apos;apertura della porta seriale</source>
        <comment>1005</comment>
        <translation>Fehler beim Öffnen der seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>Errore in ricezione</source>
        <comment>1006</comment>
        <translation>Empfangsfehler</translation>
    </message>
    <message>
        <source>Operazione interrotta dall&apos;utente</source>
        <comment>1007</comment>
        <translation>Vorgang vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Pacchetto risposta inconsistente</source>
        <comment>1008</comment>
        <translation>Inkonsistentes Antwortpaket</translation>
    </message>
    <message>
        <source>Dispositivo non allineato</source>
        <comment>1009</comment>
        <translation>Gerät nicht synchronisiert</translation>
    </message>
    <message>
        <source>Presente</source>
        <comment>1100</comment>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Assente</source>
        <comment>1101</comment>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Dispositivo non collegato</source>
        <comment>1104</comment>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>Lettura in corso ...</source>
        <comment>1106</comment>
        <translation>Lesen läuft ...</translation>
    </message>
    <message>
        <source>Programmazione in corso ...</source>
        <comment>1107</comment>
        <translation>Programmierung läuft ...</translation>
    </message>
    <message>
        <source>Verifica in corso ...</source>
        <comment>1108</comment>
        <translation>Überprüfung läuft ...</translation>
    </message>
    <message>
        <source>Ricerca del dispositivo su</source>
        <comment>1109</comment>
        <translation>Gerätesuche an</translation>
    </message>
    <message>
        <source>Porta occupata da un altro programma:</source>
        <comment>1110</comment>
        <translation>Anschluss von einem anderen Programm belegt:</translation>
    </message>
    <message>
        <source>Lettura dei dati del dispositivo in corso ...</source>
        <comment>1111</comment>
        <translation>Gerätedaten werden gelesen ...</translation>
    </message>
    <message>
        <source>Ispezione in corso ...</source>
        <comment>1112</comment>
        <translation>Prüfung läuft ...</translation>
    </message>
    <message>
        <source>Cancellazione dell&apos;immagine in corso ...</source>
        <comment>1113</comment>
        <translation>Abbild wird gelöscht ...</translation>
    </message>
    <message>
        <source>Cambio della lingua del dispositivo in corso ...</source>
        <comment>1114</comment>
        <translation>Gerätesprache wird geändert ...</translation>
    </message>
    <message>
        <source>La cancellazione in corso potrebbe essere stata completata: ripetere l&apos;ispezione.</source>
        <comment>1115</comment>
        <translation>Der laufende Löschvorgang wurde möglicherweise abgeschlossen: Prüfung wiederholen.</translation>
    </message>
    <message>
        <source>Confermi le modifiche apportate ai dati?</source>
        <comment>1210</comment>
        <translation>Änderungen an den Daten bestätigen?</translation>
    </message>
    <message>
        <source>I dati contenuti in memoria verranno cancellati: vuoi continuare?</source>
        <comment>1214</comment>
        <translation>Die Daten im Speicher werden gelöscht: Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Confermi la cancellazione del file?</source>
        <comment>1242</comment>
        <translation>Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Confermi la trasmissione del file modificato?</source>
        <comment>1243</comment>
        <translation>Modifizierte Datei wirklich übertragen?</translation>
    </message>
    <message>
        <source>ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?</source>
        <comment>1244</comment>
        <translation>ACHTUNG: Die Daten im Speicher werden ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>ATTENZIONE: la trasmissione del file originale e&apos; IRREVERSIBILE. Confermi?</source>
        <comment>1245</comment>
        <translation>ACHTUNG: Die Übertragung der Originaldatei ist NICHT UMKEHRBAR. Fortfahren?</translation>
    </message>
    <message>
        <source>Cancellazione Flash EPROM in corso ...</source>
        <comment>1505</comment>
        <translation>Flash-EPROM wird gelöscht ...</translation>
    </message>
    <message>
        <source>Cancellazione terminata correttamente</source>
        <comment>1507</comment>
        <translation>Löschen erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Programmazione Flash EPROM in corso ...</source>
        <comment>1509</comment>
        <translation>Flash-EPROM wird programmiert ...</translation>
    </message>
    <message>
        <source>Programmazione effettuata correttamente</source>
        <comment>1511</comment>
        <translation>Programmierung erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Cancellazione TREVALION in corso ...</source>
        <comment>1513</comment>
        <translation>TREVALION wird gelöscht ...</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale da PC a TREVALION</source>
        <comment>1600</comment>
        <translation>Die Originaldatei muss vom PC zum TREVALION übertragen werden</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale dalla centralina al TREVALION</source>
        <comment>1601</comment>
        <translation>Die Originaldatei muss vom Steuergerät zum TREVALION übertragen werden</translation>
    </message>
    <message>
        <source>Driver mappe</source>
        <comment>1700</comment>
        <translation>Kennfeldtreiber</translation>
    </message>
    <message>
        <source>Driver mappe (utente)</source>
        <comment>1701</comment>
        <translation>Kennfeldtreiber (Benutzer)</translation>
    </message>
    <message>
        <source>EPROM Originale</source>
        <comment>1702</comment>
        <translation>Original-EPROM</translation>
    </message>
    <message>
        <source>EPROM Modificata</source>
        <comment>1703</comment>
        <translation>Modifizierte EPROM</translation>
    </message>
    <message>
        <source>EPROM Mix</source>
        <comment>1704</comment>
        <translation>Mix-EPROM</translation>
    </message>
    <message>
        <source>EPROM da download</source>
        <comment>1705</comment>
        <translation>Ausgelesene EPROM</translation>
    </message>
    <message>
        <source>Memo indirizzi</source>
        <comment>1706</comment>
        <translation>Adressnotizen</translation>
    </message>
    <message>
        <source>Incrementi mappa</source>
        <comment>1707</comment>
        <translation>Kennfeld-Inkremente</translation>
    </message>
    <message>
        <source>Dati mappa</source>
        <comment>1708</comment>
        <translation>Kennfelddaten</translation>
    </message>
    <message>
        <source>Incrementi (Esa)</source>
        <comment>1709</comment>
        <translation>Inkremente (Hex)</translation>
    </message>
    <message>
        <source>Dati (Esa)</source>
        <comment>1710</comment>
        <translation>Daten (Hex)</translation>
    </message>
    <message>
        <source>Incrementi (Grafica)</source>
        <comment>1711</comment>
        <translation>Inkremente (Grafik)</translation>
    </message>
    <message>
        <source>Dati (Grafica)</source>
        <comment>1712</comment>
        <translation>Daten (Grafik)</translation>
    </message>
    <message>
        <source>EPROM 27C512</source>
        <comment>1713</comment>
        <translation>EPROM 27C512</translation>
    </message>
    <message>
        <source>EPROM 8-bit L</source>
        <comment>1714</comment>
        <translation>EPROM 8 Bit L</translation>
    </message>
    <message>
        <source>EPROM 8-bit H</source>
        <comment>1715</comment>
        <translation>EPROM 8 Bit H</translation>
    </message>
    <message>
        <source>EPROM 16-bit</source>
        <comment>1716</comment>
        <translation>EPROM 16 Bit</translation>
    </message>
    <message>
        <source>EPROM codificata Siemens</source>
        <comment>1717</comment>
        <translation>Siemens-codierte EPROM</translation>
    </message>
    <message>
        <source>EPROM decodificata</source>
        <comment>1718</comment>
        <translation>Decodierte EPROM</translation>
    </message>
    <message>
        <source>EPROM con checksum corretta</source>
        <comment>1719</comment>
        <translation>EPROM mit korrigierter Prüfsumme</translation>
    </message>
    <message>
        <source>EPROM EDC16</source>
        <comment>1720</comment>
        <translation>EPROM EDC16</translation>
    </message>
    <message>
        <source>EPROM con taglia/incolla</source>
        <comment>1721</comment>
        <translation>EPROM mit Ausschneiden/Einfügen</translation>
    </message>
    <message>
        <source>File di differenze</source>
        <comment>1722</comment>
        <translation>Differenzdatei</translation>
    </message>
    <message>
        <source>EPROM duplicata</source>
        <comment>1723</comment>
        <translation>Duplizierte EPROM</translation>
    </message>
    <message>
        <source>Firmware TREVALION</source>
        <comment>1724</comment>
        <translation>TREVALION-Firmware</translation>
    </message>
    <message>
        <source>EPROM codificata BCB</source>
        <comment>1725</comment>
        <translation>BCB-codierte EPROM</translation>
    </message>
    <message>
        <source>EPROM Alcool</source>
        <comment>1726</comment>
        <translation>Alkohol-EPROM</translation>
    </message>
    <message>
        <source>Impossibile leggere il file</source>
        <comment>1800</comment>
        <translation>Datei kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>Impossibile creare il file</source>
        <comment>1801</comment>
        <translation>Datei kann nicht erstellt werden:</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1802</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>TRV2004 per Linux</source>
        <comment>502</comment>
        <translation>TRV2004 für Linux</translation>
    </message>
    <message>
        <source>File o cartella inesistente</source>
        <comment>1820</comment>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>Accesso negato</source>
        <comment>1821</comment>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Disco pieno</source>
        <comment>1822</comment>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura</source>
        <comment>1823</comment>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Esiste già un file o una cartella con questo nome</source>
        <comment>1824</comment>
        <translation>Eine Datei oder ein Ordner mit diesem Namen ist bereits vorhanden</translation>
    </message>
    <message>
        <source>File o dispositivo in uso</source>
        <comment>1825</comment>
        <translation>Datei oder Gerät wird verwendet</translation>
    </message>
    <message>
        <source>Non è un file normale</source>
        <comment>1826</comment>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <source>È una cartella</source>
        <comment>1827</comment>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>Non è una cartella</source>
        <comment>1828</comment>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>La cartella non è vuota</source>
        <comment>1829</comment>
        <translation>Der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>Nome troppo lungo</source>
        <comment>1830</comment>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco</source>
        <comment>1831</comment>
        <translation>Lese- oder Schreibfehler auf dem Datenträger</translation>
    </message>
    <message>
        <source>L'immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
        <comment>1850</comment>
        <translation>Das vom TREVALION gelesene Abbild wurde nicht gespeichert und geht verloren. Ohne Speichern fortfahren?</translation>
    </message>
    <message>
        <source>Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile.</source>
        <comment>1900</comment>
        <translation>Die Vorgänge laufen weiter: die Einträge des Protokolls bleiben im Speicher und werden so bald wie möglich geschrieben.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo.</source>
        <comment>1901</comment>
        <translation>Das Vorgangsprotokoll war beschädigt: es wurde beiseitegelegt und ein neues begonnen.</translation>
    </message>
    <message>
        <source>Righe illeggibili nel registro delle operazioni</source>
        <comment>1902</comment>
        <translation>Unlesbare Zeilen im Vorgangsprotokoll</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <comment>1910</comment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <comment>1911</comment>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Lettura</source>
        <comment>1912</comment>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <comment>1913</comment>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <comment>1914</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancellazione totale</source>
        <comment>1915</comment>
        <translation>Komplettlöschung</translation>
    </message>
    <message>
        <source>Lingua</source>
        <comment>1916</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Codifica</source>
        <comment>1917</comment>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <comment>1918</comment>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <comment>1920</comment>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Durata (ms)</source>
        <comment>1921</comment>
        <translation>Dauer (ms)</translation>
    </message>
    <message>
        <source>Operazione</source>
        <comment>1922</comment>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Esito</source>
        <comment>1923</comment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <comment>1924</comment>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Interrotta</source>
        <comment>1925</comment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Operatore</source>
        <comment>1926</comment>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>1927</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Programma</source>
        <comment>1928</comment>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Porta</source>
        <comment>1929</comment>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Hardware</source>
        <comment>1930</comment>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>1931</comment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia</source>
        <comment>1932</comment>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <comment>1933</comment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Slot</source>
        <comment>1934</comment>
        <translation>Speicherplatz</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1935</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>1936</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>SHA-256 del file</source>
        <comment>1937</comment>
        <translation>SHA-256 der Datei</translation>
    </message>
    <message>
        <source>SHA-256 dei dati</source>
        <comment>1938</comment>
        <translation>SHA-256 der Daten</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <comment>1939</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Targa</source>
        <comment>1940</comment>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <comment>1941</comment>
        <translation>Fahrgestell (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <comment>1942</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <comment>1943</comment>
        <translation>Kundenreferenz</translation>
    </message>
    <message>
        <source>sì</source>
        <comment>1950</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Immagini identiche</source>
        <comment>1960</comment>
        <translation>Identische Abbilder</translation>
    </message>
    <message>
        <source>Stessa base, regioni modificate:</source>
        <comment>1961</comment>
        <translation>Gleiche Basis, geänderte Bereiche:</translation>
    </message>
    <message>
        <source>Dispositivo scollegato:</source>
        <comment>2900</comment>
        <translation>Gerät getrennt:</translation>
    </message>
    <message>
        <source>In attesa del dispositivo: collegamento automatico attivo</source>
        <comment>2901</comment>
        <translation>Warten auf das Gerät: automatische Verbindung aktiv</translation>
    </message>
    <message>
        <source>Collegato automaticamente:</source>
        <comment>2902</comment>
        <translation>Automatisch verbunden:</translation>
    </message>
    <message>
        <source>Base diversa: le immagini non vengono dallo stesso originale</source>
        <comment>1962</comment>
        <translation>Andere Basis: die Abbilder stammen nicht vom selben Original</translation>
    </message>
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004: Entwurf und Programmierung von Lorenzo Ferraresi mit dem Team BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>TJournalWindow</name>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Vorgangsprotokoll</translation>
    </message>
    <message>
        <source>Cerca file, descrizione, famiglia, dispositivo, targa</source>
        <translation>Datei, Beschreibung, Familie, Gerät, Kennzeichen suchen</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Apri cartella del file</source>
        <translation>Ordner der Datei öffnen</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tutte le operazioni</source>
        <translation>Alle Vorgänge</translation>
    </message>
    <message>
        <source>Tutti gli esiti</source>
        <translation>Alle Ergebnisse</translation>
    </message>
    <message>
        <source>Riuscite</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Non riuscite</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 di %2 voci</source>
        <translation>%1 von %2 Einträgen</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Collegamento</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Collegamento|Rileva la presenza del dispositivo TREVALION</source>
        <translation>Verbindung|Erkennt das TREVALION-Gerät</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Aggiornamento firmware|Esegue la procedura IRREVERSIBILE di aggiornamento del firmware</source>
        <translation>Firmware-Aktualisierung|Führt die UNUMKEHRBARE Firmware-Aktualisierung aus</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Ispezione|Richiede al TREVALION il contenuto della memoria</source>
        <translation>Prüfung|Fragt den Speicherinhalt des TREVALION ab</translation>
    </message>
    <message>
        <source>Lettura</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Lettura|Esegue il download della memoria del TREVALION</source>
        <translation>Lesen|Lädt den Speicher des TREVALION herunter</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Scrittura|Scrive nella memoria del TREVALION il file selezionato e la nuova descrizione inserita</source>
        <translation>Schreiben|Schreibt die gewählte Datei und die neue Beschreibung in den Speicher des TREVALION</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancellazione|Elimina dalla memoria del TREVALION il file modificato prescelto</source>
        <translation>Löschen|Entfernt die gewählte geänderte Datei aus dem Speicher des TREVALION</translation>
    </message>
    <message>
        <source>Selezione lingua</source>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <source>Selezione lingua|Apre la finestra di selezione della lingua</source>
        <translation>Sprachauswahl|Öffnet das Fenster zur Sprachauswahl</translation>
    </message>
    <message>
        <source> Parametri collegamento </source>
        <translation> Verbindungsparameter </translation>
    </message>
    <message>
        <source> Porta seriale </source>
        <translation> Serielle Schnittstelle </translation>
    </message>
    <message>
        <source>Collegato a</source>
        <translation>Verbunden mit</translation>
    </message>
    <message>
        <source>Velocità di trasmissione</source>
        <translation>Übertragungsrate</translation>
    </message>
    <message>
        <source>Stato del collegamento</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source> Versione </source>
        <translation> Version </translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Famiglia ECU</source>
        <translation>Steuergerätefamilie</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Cancellazione Trevalion</source>
        <translation>Trevalion löschen</translation>
    </message>
    <message>
        <source> Lettura TREVALION &gt;&gt; PC </source>
        <translation> Lesen TREVALION &gt;&gt; PC </translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <translation>Geändert #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <translation>Geändert #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <translation>Geändert #3</translation>
    </message>
    <message>
        <source> Scrittura PC &gt;&gt; TREVALION</source>
        <translation> Schreiben PC &gt;&gt; TREVALION</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Nuova descrizione (file modificati)</source>
        <translation>Neue Beschreibung (geänderte Dateien)</translation>
    </message>
    <message>
        <source> Cancellazione modificati TREVALION </source>
        <translation> Geänderte im TREVALION löschen </translation>
    </message>
    <message>
        <source>Mod #1</source>
        <translation>Geä. #1</translation>
    </message>
    <message>
        <source>Mod #2</source>
        <translation>Geä. #2</translation>
    </message>
    <message>
        <source>Mod #3</source>
        <translation>Geä. #3</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Internet|Collegamento al sito di BRUMANTIS</source>
        <translation>Internet|Link zur Website von BRUMANTIS</translation>
    </message>
    <message>
        <source>Comunicazione</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Collegamento automatico</source>
        <translation>Automatische Verbindung</translation>
    </message>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Vorgangsprotokoll</translation>
    </message>
</context>
<context>
    <name>TOpenFileDlg</name>
    <message>
        <source>Selezione file</source>
        <translation>Dateiauswahl</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Cartella precedente</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Nuova cartella</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Descrizione estesa</source>
        <translation>Erweiterte Beschreibung</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File di tipo:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Salva descrizione estesa</source>
        <translation>Erweiterte Beschreibung speichern</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <comment>the status bar's count of the folders and files listed</comment>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSelLangDlg</name>
    <message>
        <source>Selezione lingua</source>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <source>1. Selezionare la lingua desiderata</source>
        <translation>1. Gewünschte Sprache auswählen</translation>
    </message>
    <message>
        <source>2. Premere OK</source>
        <translation>2. OK drücken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
