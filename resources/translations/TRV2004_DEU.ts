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
        <source>E&apos; stata richiesta la codifica della famiglia:</source>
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
        <source>L&apos;immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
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
    <message>
        <source>Uso:</source>
        <comment>2000</comment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Comanda un dispositivo Trevalion da un terminale o da uno script, con le impostazioni e le regole di
TRV2004. trvctl COMMAND --help mostra un solo comando.</source>
        <comment>2001</comment>
        <translation>Steuert ein Trevalion-Gerät aus einem Terminal oder einem Skript, mit den Einstellungen und Regeln von
TRV2004. trvctl COMMAND --help zeigt einen einzelnen Befehl.</translation>
    </message>
    <message>
        <source>Comandi:</source>
        <comment>2002</comment>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Mostra la porta su cui risponde il dispositivo, le versioni di hardware e firmware, la famiglia ECU
per cui è codificato, la descrizione e le lingue offerte (quelle della classe dell&apos;installazione),
con * sulla lingua attuale.</source>
        <comment>2003</comment>
        <translation>Zeigt den Port, an dem das Gerät antwortet, seine Hardware- und Firmware-Version, die ECU-Familie, für
die es kodiert ist, seine Beschreibung und die angebotenen Sprachen (die der Klasse der Installation),
die aktuelle mit * markiert.</translation>
    </message>
    <message>
        <source>Mostra quali dei quattro slot (ori, mod1, mod2, mod3) contengono un&apos;immagine, con le descrizioni di
quelli modificati.</source>
        <comment>2004</comment>
        <translation>Zeigt, welche der vier Slots (ori, mod1, mod2, mod3) ein Abbild enthalten, mit den Beschreibungen der
geänderten.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) nel file FILE. L&apos;immagine va in un file temporaneo accanto
a FILE che prende il suo nome solo quando è completa: un errore o Ctrl+C non lasciano alcun file, e un
FILE esistente è sostituito solo da un&apos;immagine intera. Con FILE - l&apos;immagine va sullo standard
output, mai su un terminale.</source>
        <comment>2005</comment>
        <translation>Liest Slot SLOT (ori, mod1, mod2 oder mod3) in FILE. Das Abbild geht in eine temporäre Datei neben
FILE, die erst vollständig deren Namen erhält: ein Fehler oder Strg+C hinterlässt keine Datei, und eine
vorhandene FILE wird nur durch ein ganzes Abbild ersetzt. Mit FILE - geht das Abbild auf die
Standardausgabe, nie auf ein Terminal.</translation>
    </message>
    <message>
        <source>Cancella l&apos;immagine modificata dello slot SLOT (mod1, mod2 o mod3). Chiede conferma se manca --yes.</source>
        <comment>2007</comment>
        <translation>Löscht das geänderte Abbild von Slot SLOT (mod1, mod2 oder mod3). Fragt nach Bestätigung, außer mit
--yes.</translation>
    </message>
    <message>
        <source>Cancella l&apos;intero dispositivo, immagine originale compresa, dopo lo scambio seed/key con il codice di
accesso dell&apos;installazione. Solo per il dispositivo standard. Chiede conferma se manca --yes.</source>
        <comment>2008</comment>
        <translation>Löscht das ganze Gerät samt Original-Abbild, nach dem Seed/Key-Austausch mit dem Zugangscode der
Installation. Nur für das Standardgerät. Fragt nach Bestätigung, außer mit --yes.</translation>
    </message>
    <message>
        <source>Senza operando elenca le lingue del dispositivo (quelle della classe dell&apos;installazione) per indice,
con * sulla lingua attuale. Con un indice o un nome di quella lista ne fa la lingua del dispositivo.
Chiede conferma se manca --yes.</source>
        <comment>2009</comment>
        <translation>Ohne Operand listet die Sprachen des Geräts (die der Klasse der Installation) nach Index, die
aktuelle mit * markiert. Mit einem Index oder Namen aus dieser Liste wird sie die Sprache des Geräts.
Fragt nach Bestätigung, außer mit --yes.</translation>
    </message>
    <message>
        <source>Programma il firmware FILE (nome F + famiglia in tre cifre + ... + .FMW, un numero intero di blocchi
da 1024 byte) nel dispositivo. Un dispositivo codificato accetta solo un firmware più recente della
sua famiglia; uno non codificato viene codificato per la famiglia che FILE indica. Chiede conferma se
manca --yes. Ctrl+C non ferma la trasmissione: un dispositivo interrotto a metà non avrebbe un
firmware funzionante.</source>
        <comment>2010</comment>
        <translation>Programmiert die Firmware FILE (Name F + Familie in drei Ziffern + ... + .FMW, eine ganze Zahl von
1024-Byte-Blöcken) in das Gerät. Ein kodiertes Gerät nimmt nur eine neuere Firmware seiner Familie;
ein unkodiertes wird für die Familie kodiert, die FILE nennt. Fragt nach Bestätigung, außer mit
--yes. Strg+C hält die Übertragung nicht an: ein mittendrin abgebrochenes Gerät hätte keine
lauffähige Firmware.</translation>
    </message>
    <message>
        <source>Legge ogni slot che contiene un&apos;immagine nella nuova cartella DIR: ori.ori, mod1.mod, mod2.mod,
mod3.mod, poi SHA256SUMS (che sha256sum -c controlla così com&apos;è) e manifest.txt con la data (UTC),
la porta, l&apos;identità del dispositivo e una riga per slot: slot, file, dimensione, SHA-256 e
descrizione. I file vengono scritti in una cartella nascosta accanto a DIR, che prende il nome DIR solo
a backup completo; dopo un errore viene rimossa. Non sovrascrive mai un backup precedente: una DIR che
esiste e non è una cartella vuota viene rifiutata prima di leggere il dispositivo.</source>
        <comment>2011</comment>
        <translation>Liest jeden Slot, der ein Abbild enthält, in den neuen Ordner DIR: ori.ori, mod1.mod, mod2.mod,
mod3.mod, dann SHA256SUMS (den sha256sum -c so prüft, wie er ist) und manifest.txt mit dem Datum
(UTC), dem Port, der Identität des Geräts und einer Zeile je Slot: Slot, Datei, Größe, SHA-256 und
Beschreibung. Die Dateien werden in einen versteckten Ordner neben DIR geschrieben, der erst bei
vollständiger Sicherung den Namen DIR erhält; nach einem Fehler wird er entfernt. Überschreibt nie
eine frühere Sicherung: ein DIR, das existiert und kein leerer Ordner ist, wird abgelehnt, bevor das
Gerät gelesen wird.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) e lo confronta byte per byte con FILE; indica il primo
offset diverso (o dove finisce il più corto) e termina allora con stato 1.</source>
        <comment>2012</comment>
        <translation>Liest Slot SLOT (ori, mod1, mod2 oder mod3) und vergleicht ihn Byte für Byte mit FILE; nennt den
ersten abweichenden Offset (oder wo der kürzere endet) und endet dann mit Status 1.</translation>
    </message>
    <message>
        <source>Elenca la mappa delle porte (COMn e il percorso del suo dispositivo) con ciò che il sistema dice di
ogni porta senza aprirla: assente, permesso negato, non è una porta seriale o presente; e se è
collegato un adattatore FTDI per il canale USB. Sotto una porta: il suo nome stabile in
/dev/serial/by-id (da usare nella mappa delle porte, resta lo stesso in qualunque presa) e, per un
adattatore USB, i suoi id di vendor e prodotto, produttore, nome del prodotto e numero di serie. Con
--probe apre ogni porta un istante per sapere se è utilizzabile o occupata da un altro processo
(aprire una porta seriale alza DTR e RTS, il che può resettare una scheda collegata). Non richiede un
dispositivo.</source>
        <comment>2013</comment>
        <translation>Listet die Port-Zuordnung (COMn und der Pfad seines Geräts) mit dem, was das System über jeden Port
sagt, ohne ihn zu öffnen: fehlt, keine Berechtigung, kein serieller Port oder vorhanden; und ob ein
FTDI-Adapter für den USB-Kanal angeschlossen ist. Unter einem Port: sein fester Name unter
/dev/serial/by-id (in der Port-Zuordnung verwenden, er bleibt an jeder Buchse gleich) und bei einem
USB-Adapter Hersteller- und Produkt-ID, Hersteller, Produktname und Seriennummer. Mit --probe wird
jeder Port kurz geöffnet, um zu sehen, ob er nutzbar ist oder ein anderer Prozess ihn hält (das Öffnen
eines seriellen Ports hebt DTR und RTS, was eine angeschlossene Platine zurücksetzen kann). Braucht
kein Gerät.</translation>
    </message>
    <message>
        <source>Controlla una cartella di backup senza dispositivo: ogni file elencato in SHA256SUMS deve esserci con
il suo SHA-256. Indica ogni file come sha256sum -c e termina con stato 1 se uno manca o differisce.</source>
        <comment>2014</comment>
        <translation>Prüft einen Sicherungsordner ohne Gerät: jede Datei, die SHA256SUMS nennt, muss mit ihrer SHA-256 da
sein. Nennt jede Datei wie sha256sum -c und endet mit Status 1, wenn eine fehlt oder abweicht.</translation>
    </message>
    <message>
        <source>Slot: ori (Originale), mod1, mod2, mod3 (Modificato #1..#3).
I messaggi del dispositivo e del collegamento iniziano con il loro codice di risultato.

Stato di uscita:
  0  successo
  1  un errore del dispositivo o del collegamento
  2  uso errato
  3  un file che non si può leggere o scrivere (o che il dispositivo non accetta)
  4  rifiutato a una conferma

Opzioni:
</source>
        <comment>2015</comment>
        <translation>Slots: ori (Originale), mod1, mod2, mod3 (Modificato #1..#3).
Meldungen des Geräts und der Verbindung beginnen mit ihrem Ergebniscode.

Exit-Status:
  0  Erfolg
  1  ein Fehler des Geräts oder der Verbindung
  2  falscher Aufruf
  3  eine Datei, die nicht gelesen oder geschrieben werden kann (oder die das Gerät nicht nimmt)
  4  bei einer Bestätigung abgelehnt

Optionen:
</translation>
    </message>
    <message>
        <source>Gestisce le immagini ECU di un dispositivo Trevalion dalla sua finestra; trvctl fa lo stesso lavoro da
un terminale o da uno script.
  -h, --help  mostra questo testo ed esce
  --version   mostra la versione ed esce
Le altre opzioni sono quelle di Qt (per esempio -platform).
</source>
        <comment>2016</comment>
        <translation>Verwaltet die ECU-Abbilder eines Trevalion-Geräts in seinem Fenster; trvctl erledigt dasselbe aus
einem Terminal oder einem Skript.
  -h, --help  zeigt diesen Text und endet
  --version   zeigt die Version und endet
Andere Optionen sind die von Qt (zum Beispiel -platform).
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il percorso di un dispositivo come
                /dev/ttyUSB0, o usb; senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2017</comment>
        <translation>  --port PORT   COMn (ein Port der Port-Zuordnung), ein Gerätepfad wie /dev/ttyUSB0 oder usb;
                ohne sie wird das Gerät an jedem zugeordneten Port gesucht, dann über USB
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il nome di un dispositivo come \\.\COM7, o usb;
                senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2018</comment>
        <translation>  --port PORT   COMn (ein Port der Port-Zuordnung), ein Gerätename wie \\.\COM7 oder usb;
                ohne sie wird das Gerät an jedem zugeordneten Port gesucht, dann über USB
</translation>
    </message>
    <message>
        <source>  --trace FILE  aggiunge a FILE una traccia del collegamento per l&apos;assistenza: la porta aperta, ogni
                frame inviato (&gt;) e ricevuto (&lt;) in esadecimale con l&apos;ora, e ogni codice di risultato
                (=); il codice di accesso e la chiave sono mascherati (**)
  --yes         risponde sì a ogni conferma
  --json        stampa un oggetto JSON sullo standard output, anche per un errore
  -h, --help    mostra questo testo; trvctl COMMAND --help mostra quello di un comando
  --version     mostra la versione

</source>
        <comment>2019</comment>
        <translation>  --trace FILE  hängt an FILE ein Protokoll der Verbindung für den Support an: der geöffnete Port,
                jeder gesendete (&gt;) und empfangene (&lt;) Rahmen hexadezimal mit der Uhrzeit und jeder
                Ergebniscode (=); Zugangscode und Schlüssel sind maskiert (**)
  --yes         beantwortet jede Bestätigung mit Ja
  --json        gibt ein JSON-Objekt auf der Standardausgabe aus, auch bei einem Fehler
  -h, --help    zeigt diesen Text; trvctl COMMAND --help zeigt den eines Befehls
  --version     zeigt die Version

</translation>
    </message>
    <message>
        <source>all&apos;opzione %1 manca il valore</source>
        <comment>2020</comment>
        <translation>Option %1 braucht einen Wert</translation>
    </message>
    <message>
        <source>l&apos;opzione %1 non accetta un valore</source>
        <comment>2021</comment>
        <translation>Option %1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>opzione sconosciuta %1</source>
        <comment>2022</comment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>comando sconosciuto %1</source>
        <comment>2023</comment>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>nessun comando indicato</source>
        <comment>2024</comment>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>%1 vale solo per il comando %2</source>
        <comment>2025</comment>
        <translation>%1 gehört zum Befehl %2</translation>
    </message>
    <message>
        <source>manca un operando per %1; uso: trvctl %2</source>
        <comment>2026</comment>
        <translation>fehlender Operand für %1; Aufruf: trvctl %2</translation>
    </message>
    <message>
        <source>troppi operandi per %1; uso: trvctl %2</source>
        <comment>2027</comment>
        <translation>zu viele Operanden für %1; Aufruf: trvctl %2</translation>
    </message>
    <message>
        <source>Provare &apos;trvctl --help&apos;.</source>
        <comment>2028</comment>
        <translation>Siehe &apos;trvctl --help&apos;.</translation>
    </message>
    <message>
        <source>slot sconosciuto %1; gli slot sono ori, mod1, mod2, mod3</source>
        <comment>2029</comment>
        <translation>unbekannter Slot %1; die Slots sind ori, mod1, mod2, mod3</translation>
    </message>
    <message>
        <source>si può cancellare solo un&apos;immagine modificata: mod1, mod2 o mod3</source>
        <comment>2030</comment>
        <translation>nur ein geändertes Abbild kann gelöscht werden: mod1, mod2 oder mod3</translation>
    </message>
    <message>
        <source>--port %1: le porte vanno da COM1 a COM255</source>
        <comment>2031</comment>
        <translation>--port %1: die Ports reichen von COM1 bis COM255</translation>
    </message>
    <message>
        <source>--port %1: indicare COMn, il percorso di un dispositivo o usb</source>
        <comment>2032</comment>
        <translation>--port %1: COMn, einen Gerätepfad oder usb angeben</translation>
    </message>
    <message>
        <source>COM%1 non è nella mappa delle porte</source>
        <comment>2033</comment>
        <translation>COM%1 steht nicht in der Port-Zuordnung</translation>
    </message>
    <message>
        <source>la linea non si può impostare</source>
        <comment>2034</comment>
        <translation>die Leitung lässt sich nicht einrichten</translation>
    </message>
    <message>
        <source>Impossibile scrivere su %1</source>
        <comment>2035</comment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>il dispositivo contiene già un&apos;immagine originale</source>
        <comment>2036</comment>
        <translation>das Gerät enthält bereits ein Original-Abbild</translation>
    </message>
    <message>
        <source>verifica: lo slot contiene %1 byte, meno della parte scritta</source>
        <comment>2037</comment>
        <translation>Prüfung: der Slot enthält %1 Bytes, weniger als der geschriebene Teil</translation>
    </message>
    <message>
        <source>verifica: lo slot differisce da %1 all&apos;offset %2</source>
        <comment>2038</comment>
        <translation>Prüfung: der Slot weicht bei Offset %2 von %1 ab</translation>
    </message>
    <message>
        <source>verificato</source>
        <comment>2039</comment>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>verifica: lo slot %1 differisce da %2 all&apos;offset %3</source>
        <comment>2040</comment>
        <translation>Prüfung: Slot %1 weicht bei Offset %3 von %2 ab</translation>
    </message>
    <message>
        <source> (lo slot contiene %1 byte, il file %2)</source>
        <comment>2041</comment>
        <translation> (der Slot enthält %1 Bytes, die Datei %2)</translation>
    </message>
    <message>
        <source>verificato: lo slot %1 e %2 sono identici (%3 byte)</source>
        <comment>2042</comment>
        <translation>geprüft: Slot %1 und %2 sind gleich (%3 Bytes)</translation>
    </message>
    <message>
        <source>firmware %1: si può cancellare solo il dispositivo standard</source>
        <comment>2043</comment>
        <translation>Firmware %1: nur das Standardgerät kann gelöscht werden</translation>
    </message>
    <message>
        <source>il dispositivo non offre la lingua %1; trvctl language le elenca</source>
        <comment>2044</comment>
        <translation>das Gerät bietet keine Sprache %1; trvctl language listet sie</translation>
    </message>
    <message>
        <source>%1: %2 byte</source>
        <comment>2045</comment>
        <translation>%1: %2 Bytes</translation>
    </message>
    <message>
        <source>rifiutato: nulla è stato modificato</source>
        <comment>2046</comment>
        <translation>abgelehnt: nichts wurde geändert</translation>
    </message>
    <message>
        <source>s/N</source>
        <comment>2047</comment>
        <translation>j/N</translation>
    </message>
    <message>
        <source>s,si,sì</source>
        <comment>2048</comment>
        <translation>j,ja</translation>
    </message>
    <message>
        <source>assente</source>
        <comment>2049</comment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <comment>2050</comment>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>occupata da un altro processo</source>
        <comment>2051</comment>
        <translation>von einem anderen Prozess gehalten</translation>
    </message>
    <message>
        <source>utilizzabile</source>
        <comment>2052</comment>
        <translation>nutzbar</translation>
    </message>
    <message>
        <source>non utilizzabile</source>
        <comment>2053</comment>
        <translation>nicht nutzbar</translation>
    </message>
    <message>
        <source>non è una porta seriale</source>
        <comment>2054</comment>
        <translation>kein serieller Port</translation>
    </message>
    <message>
        <source>presente</source>
        <comment>2055</comment>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>entrare nel gruppo %1 (sudo usermod -aG %1 $USER), poi accedere di nuovo</source>
        <comment>2056</comment>
        <translation>der Gruppe %1 beitreten (sudo usermod -aG %1 $USER), dann neu anmelden</translation>
    </message>
    <message>
        <source>adattatore FTDI collegato</source>
        <comment>2057</comment>
        <translation>FTDI-Adapter angeschlossen</translation>
    </message>
    <message>
        <source>nessun adattatore FTDI collegato</source>
        <comment>2058</comment>
        <translation>kein FTDI-Adapter angeschlossen</translation>
    </message>
    <message>
        <source>numero di serie %1</source>
        <comment>2059</comment>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>%1 esiste e non è una cartella vuota: un backup precedente non viene mai sovrascritto</source>
        <comment>2060</comment>
        <translation>%1 existiert und ist kein leerer Ordner: eine frühere Sicherung wird nie überschrieben</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <comment>2061</comment>
        <translation>Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>il backup incompleto è stato rimosso: %1 non è stato creato</source>
        <comment>2062</comment>
        <translation>die unvollständige Sicherung wurde entfernt: %1 wurde nicht angelegt</translation>
    </message>
    <message>
        <source>Impossibile rinominare %1 in %2: %3</source>
        <comment>2063</comment>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>2064</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>DIVERSO</source>
        <comment>2065</comment>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>ILLEGGIBILE</source>
        <comment>2066</comment>
        <translation>UNLESBAR</translation>
    </message>
    <message>
        <source>%1 di %2 file non corrispondono</source>
        <comment>2067</comment>
        <translation>%1 von %2 Dateien stimmen nicht</translation>
    </message>
    <message>
        <source>%1 non è un elenco di SHA-256 valido</source>
        <comment>2068</comment>
        <translation>%1 ist keine gültige Liste von SHA-256-Summen</translation>
    </message>
    <message>
        <source>Impossibile scrivere sullo standard output: %1</source>
        <comment>2069</comment>
        <translation>Die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>lo standard output è un terminale: un&apos;immagine non viene mai scritta su un terminale</source>
        <comment>2070</comment>
        <translation>die Standardausgabe ist ein Terminal: ein Abbild wird nie auf ein Terminal geschrieben</translation>
    </message>
    <message>
        <source>Impossibile leggere lo standard input: %1</source>
        <comment>2071</comment>
        <translation>Die Standardeingabe kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>--json non si può usare con l&apos;immagine sullo standard output</source>
        <comment>2072</comment>
        <translation>--json ist mit dem Abbild auf der Standardausgabe nicht möglich</translation>
    </message>
    <message>
        <source>errore imprevisto</source>
        <comment>2073</comment>
        <translation>unerwarteter Fehler</translation>
    </message>
    <message>
        <source>driver FTDI non installato (ftd2xx.dll): nessun adattatore raggiungibile</source>
        <comment>2074</comment>
        <translation>FTDI-Treiber nicht installiert (ftd2xx.dll): kein Adapter erreichbar</translation>
    </message>
    <message>
        <source>un file normale</source>
        <comment>2075</comment>
        <translation>eine normale Datei</translation>
    </message>
    <message>
        <source>una cartella</source>
        <comment>2076</comment>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>una FIFO</source>
        <comment>2077</comment>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>un socket</source>
        <comment>2078</comment>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>un dispositivo a blocchi</source>
        <comment>2079</comment>
        <translation>ein Blockgerät</translation>
    </message>
    <message>
        <source>un dispositivo che non è un terminale</source>
        <comment>2080</comment>
        <translation>ein Gerät, das kein Terminal ist</translation>
    </message>
    <message>
        <source>Ambiente:
  XDG_CONFIG_HOME  la cartella delle impostazioni di TRV2004 (predefinita ~/.config): la mappa delle
                   porte, il codice di accesso e la classe di lingua
  LC_ALL, LC_MESSAGES, LANG  la lingua dei messaggi finché non se ne sceglie una nella finestra di
                             TRV2004; C e POSIX danno l&apos;inglese
</source>
        <comment>2081</comment>
        <translation>Umgebung:
  XDG_CONFIG_HOME  der Ordner der Einstellungen von TRV2004 (Vorgabe ~/.config): Port-Zuordnung,
                   Zugangscode und Sprachklasse
  LC_ALL, LC_MESSAGES, LANG  die Sprache der Meldungen, bis im Fenster von TRV2004 eine gewählt ist;
                             C und POSIX ergeben Englisch
</translation>
    </message>
    <message>
        <source>Impostazioni:
  la chiave di registro HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (o la stessa chiave sotto
  HKEY_CURRENT_USER): la mappa delle porte, il codice di accesso e la classe di lingua. La lingua dei
  messaggi è quella scelta nella finestra di TRV2004, altrimenti quella di Windows.
</source>
        <comment>2082</comment>
        <translation>Einstellungen:
  der Registrierungsschlüssel HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (oder derselbe Schlüssel
  unter HKEY_CURRENT_USER): Port-Zuordnung, Zugangscode und Sprachklasse. Die Sprache der Meldungen ist
  die im Fenster von TRV2004 gewählte, sonst die von Windows.
</translation>
    </message>
    <message>
        <source>Attende che un dispositivo risponda su una porta della mappa delle porte o sull&apos;adattatore USB, e ne
stampa la porta (COMn o USB). Il dispositivo è cercato subito, ogni volta che compare una porta della
mappa o un adattatore FTDI, e inoltre ogni 5 s; le porte occupate da un altro programma non vengono
toccate. Termina con stato 1 se nessuno risponde entro S secondi (predefinito: nessun limite) o a Ctrl+C.
Per gli script: trvctl wait --timeout 60 &amp;&amp; trvctl backup DIR
  --timeout S  rinuncia dopo S secondi (un numero decimale)</source>
        <comment>2083</comment>
        <translation>Wartet, bis ein Gerät an einem Port der Port-Zuordnung oder am USB-Adapter antwortet, und gibt diesen
Port aus (COMn oder USB). Das Gerät wird sofort gesucht, jedes Mal wenn ein Port der Zuordnung oder ein
FTDI-Adapter erscheint, und außerdem alle 5 s; Ports, die ein anderes Programm hält, bleiben unberührt.
Endet mit Status 1, wenn binnen S Sekunden keines antwortet (Vorgabe: ohne Grenze) oder bei Strg+C.
Für Skripte: trvctl wait --timeout 60 &amp;&amp; trvctl backup DIR
  --timeout S  gibt nach S Sekunden auf (eine Dezimalzahl)</translation>
    </message>
    <message>
        <source>Confronta due file immagine: identici, la stessa base con le regioni modificate, o una base diversa
(non ricavati dallo stesso originale, o troncati). Elenca le regioni (offset e lunghezza). Un file più
lungo la cui coda è tutta 0xFF è considerato riempito. Termina con stato 0 qualunque sia il verdetto.</source>
        <comment>2085</comment>
        <translation>Vergleicht zwei Abbilddateien: identisch, dieselbe Basis mit den geänderten Bereichen oder eine andere
Basis (nicht aus demselben Original oder gekürzt). Listet die Bereiche (Offset und Länge). Eine längere
Datei, deren Ende nur aus 0xFF besteht, gilt als aufgefüllt. Endet mit Status 0, wie das Urteil auch lautet.</translation>
    </message>
    <message>
        <source>Il file da scrivere non viene dallo stesso originale di questo TREVALION: potrebbe essere di un&apos;altra auto.</source>
        <comment>1970</comment>
        <translation>Die zu schreibende Datei stammt nicht vom selben Original wie dieser TREVALION: Sie könnte zu einem anderen Auto gehören.</translation>
    </message>
    <message>
        <source>L&apos;originale di questo TREVALION, come è stato letto o scritto l&apos;ultima volta:</source>
        <comment>1971</comment>
        <translation>Das Original dieses TREVALION, wie es zuletzt gelesen oder geschrieben wurde:</translation>
    </message>
    <message>
        <source>Scrivere comunque? Lo slot viene cancellato prima della scrittura.</source>
        <comment>1972</comment>
        <translation>Trotzdem schreiben? Der Slot wird vor dem Schreiben gelöscht.</translation>
    </message>
    <message>
        <source>Scrive FILE nello slot SLOT con le regole della trasmissione della finestra: il dispositivo indica la
parte del file che vuole, i blocchi di 0xFF sono saltati, i blocchi uniformi viaggiano come un solo
comando di riempimento e il dispositivo controlla la somma della parte alla chiusura dello slot. Gli
slot modificati (mod1..mod3) richiedono --description (da 1 a 16 caratteri) e un originale già sul
dispositivo; l&apos;originale (ori) si può scrivere solo se il dispositivo non ne ha e la sua ECU lo
consente. Con FILE - l&apos;immagine viene letta dallo standard input (la conferma richiede allora --yes).
Chiede conferma se manca --yes. Prima di scrivere uno slot modificato confronta FILE con l&apos;originale
del dispositivo che il registro delle operazioni conosce: se non ne viene (un file di un&apos;altra auto)
chiede di nuovo conferma, e con --yes rinuncia senza --force.
  --description TEXT  la descrizione di uno slot modificato
  --verify            rilegge lo slot e lo confronta con FILE, indicando il primo offset diverso
                      (la somma a 16 bit del dispositivo non vede errori che si compensano)
  --force             scrive anche un file che non viene dall&apos;originale del dispositivo</source>
        <comment>2006</comment>
        <translation>Schreibt FILE in Slot SLOT, nach den Regeln der Übertragung im Fenster: das Gerät nennt den Teil der
Datei, den es will, Blöcke aus 0xFF werden übersprungen, gleichförmige Blöcke gehen als ein
Füllbefehl, und das Gerät prüft die Summe des Teils beim Schließen des Slots. Geänderte Slots
(mod1..mod3) brauchen --description (1 bis 16 Zeichen) und ein Original auf dem Gerät; das Original
(ori) kann nur geschrieben werden, wenn das Gerät keines hat und seine ECU es erlaubt. Mit FILE -
wird das Abbild von der Standardeingabe gelesen (die Bestätigung braucht dann --yes). Fragt nach
Bestätigung, außer mit --yes.
Bevor ein geänderter Slot geschrieben wird, wird FILE mit dem Original des Geräts verglichen, wie es
das Vorgangsprotokoll kennt: Stammt FILE nicht davon (eine Datei eines anderen Autos), wird erneut
gefragt, und mit --yes ohne --force wird nichts geschrieben.
  --description TEXT  die Beschreibung eines geänderten Slots
  --verify            liest den Slot danach zurück und vergleicht ihn mit FILE, nennt den ersten
                      abweichenden Offset (die 16-Bit-Summe des Geräts sieht sich aufhebende
                      Fehler nicht)
  --force             schreibt auch eine Datei, die nicht vom Original des Geräts stammt</translation>
    </message>
    <message>
        <source>scrittura non eseguita, nulla è stato modificato: con --force il file viene scritto comunque</source>
        <comment>2086</comment>
        <translation>nicht geschrieben, nichts wurde geändert: mit --force wird die Datei trotzdem geschrieben</translation>
    </message>
    <message>
        <source>Eliminare dal registro delle operazioni le voci precedenti a questo momento?</source>
        <comment>1973</comment>
        <translation>Die Einträge vor diesem Zeitpunkt aus dem Vorgangsprotokoll entfernen?</translation>
    </message>
    <message>
        <source>Voci da eliminare:</source>
        <comment>1974</comment>
        <translation>Zu entfernende Einträge:</translation>
    </message>
    <message>
        <source>Voci eliminate dal registro delle operazioni:</source>
        <comment>1975</comment>
        <translation>Aus dem Vorgangsprotokoll entfernte Einträge:</translation>
    </message>
    <message>
        <source>Elenca il registro delle operazioni, dalla più vecchia: ogni operazione su un dispositivo fatta da
TRV2004 e da trvctl su questo computer per questo utente, con l&apos;ora (locale), l&apos;esito, lo slot e il file.
Con --json le voci come il registro le conserva; con --csv una tabella per un foglio di calcolo.
  --since DATA    le voci da DATA (AAAA-MM-GG, ora locale) in poi
  --until DATA    le voci fino a DATA compresa
  --search TESTO  le voci il cui file, descrizione, famiglia, dispositivo o veicolo contiene TESTO
  --sha256 HASH   le voci il cui file o i cui dati hanno questo SHA-256 (o uno che inizia così)
  --csv           valori separati da virgole; &apos;;&apos; e un byte-order mark dove il separatore decimale è
                  la virgola
  --delete-before DATA  elimina le voci precedenti a DATA (chiede conferma se manca --yes)
  --keep-months N       da ora conserva solo le voci degli ultimi N mesi (0: per sempre); le più
                        vecchie sono eliminate subito e alla prima operazione di ogni sessione</source>
        <comment>2084</comment>
        <translation>Listet das Werkstattprotokoll, älteste zuerst: jeden Vorgang an einem Gerät durch TRV2004 und trvctl
auf diesem Computer für diesen Benutzer, mit Zeit (lokal), Ergebnis, Slot und Datei. Mit --json die
Einträge, wie das Protokoll sie führt; mit --csv eine Tabelle für eine Tabellenkalkulation.
  --since DATUM   Einträge ab DATUM (JJJJ-MM-TT, lokal)
  --until DATUM   Einträge bis einschließlich DATUM
  --search TEXT   Einträge, deren Datei, Beschreibung, Familie, Gerät oder Fahrzeug TEXT enthält
  --sha256 HASH   Einträge, deren Datei oder Gerätedaten diesen SHA-256 haben (oder einen, der so beginnt)
  --csv           durch Kommas getrennte Werte; &apos;;&apos; und eine Byte-Order-Mark, wo das Dezimaltrennzeichen
                  ein Komma ist
  --delete-before DATUM  entfernt die Einträge vor DATUM (fragt ohne --yes nach)
  --keep-months N        behält ab jetzt nur die Einträge der letzten N Monate (0: für immer); ältere
                         werden sofort und beim ersten Vorgang jeder Sitzung entfernt</translation>
    </message>
    <message>
        <source>--keep-months: un numero di mesi da 0 (per sempre) a 1200</source>
        <comment>2087</comment>
        <translation>--keep-months: eine Anzahl Monate von 0 (für immer) bis 1200</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci per sempre.</source>
        <comment>2088</comment>
        <translation>Das Vorgangsprotokoll behält die Einträge für immer.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci degli ultimi %1 mesi.</source>
        <comment>2089</comment>
        <translation>Das Vorgangsprotokoll behält die Einträge der letzten %1 Monate.</translation>
    </message>
    <message>
        <source>le date si scrivono AAAA-MM-GG:</source>
        <comment>2090</comment>
        <translation>Daten werden JJJJ-MM-TT geschrieben:</translation>
    </message>
    <message>
        <source>--delete-before e --keep-months non si usano insieme</source>
        <comment>2091</comment>
        <translation>--delete-before und --keep-months werden nicht zusammen verwendet</translation>
    </message>
    <message>
        <source>Più grande di</source>
        <comment>1832</comment>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Il file è vuoto</source>
        <comment>1833</comment>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>È più grande di %1 byte, più di quanto un dispositivo accetti</source>
        <comment>1834</comment>
        <translation>Sie ist größer als %1 Byte, mehr als ein Gerät aufnimmt</translation>
    </message>
    <message>
        <source>Il file è cambiato durante la lettura</source>
        <comment>1835</comment>
        <translation>Die Datei hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>Impostazioni illeggibili</source>
        <comment>1860</comment>
        <translation>Unlesbare Einstellungen</translation>
    </message>
    <message>
        <source>riga</source>
        <comment>1861</comment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>non è un file di registro REGEDIT4</source>
        <comment>1862</comment>
        <translation>keine REGEDIT4-Registrierungsdatei</translation>
    </message>
    <message>
        <source>riga di chiave malformata</source>
        <comment>1863</comment>
        <translation>fehlerhafte Schlüsselzeile</translation>
    </message>
    <message>
        <source>chiave fuori da</source>
        <comment>1864</comment>
        <translation>Schlüssel außerhalb von</translation>
    </message>
    <message>
        <source>valore fuori da una chiave</source>
        <comment>1865</comment>
        <translation>Wert außerhalb eines Schlüssels</translation>
    </message>
    <message>
        <source>riga di valore malformata</source>
        <comment>1866</comment>
        <translation>fehlerhafte Wertzeile</translation>
    </message>
    <message>
        <source>dati malformati del valore</source>
        <comment>1867</comment>
        <translation>fehlerhafte Daten des Werts</translation>
    </message>
    <message>
        <source>Tipo di dato non valido per</source>
        <comment>1868</comment>
        <translation>Ungültiger Datentyp für</translation>
    </message>
    <message>
        <source>Valore non valido per</source>
        <comment>1869</comment>
        <translation>Ungültiger Wert für</translation>
    </message>
    <message>
        <source>--timeout %1: indicare un numero di secondi</source>
        <comment>2096</comment>
        <translation>--timeout %1: eine Anzahl Sekunden angeben</translation>
    </message>
    <message>
        <source>Originale</source>
        <comment>1944</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <comment>1945</comment>
        <translation>Geändert #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <comment>1946</comment>
        <translation>Geändert #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <comment>1947</comment>
        <translation>Geändert #3</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza scritto: %1</source>
        <comment>1976</comment>
        <translation>Supportpaket gespeichert: %1</translation>
    </message>
    <message>
        <source>Raccoglie in un file zip nella cartella DIR ciò che serve all&apos;assistenza: le versioni del programma e
del sistema, le impostazioni con il codice di accesso mascherato, le voci del registro delle
operazioni degli ultimi 14 giorni e le tracce del collegamento (quella di --trace e quella che
TRV2004_TRACE indica alla finestra). Non richiede un dispositivo.</source>
        <comment>2120</comment>
        <translation>Sammelt in einer ZIP-Datei im Ordner DIR, was der Support braucht: die Versionen des Programms und
des Systems, die Einstellungen mit verdecktem Zugangscode, die Einträge des Vorgangsprotokolls der
letzten 14 Tage und die Verbindungsmitschnitte (den von --trace und den, den TRV2004_TRACE dem
Fenster nennt). Benötigt kein Gerät.</translation>
    </message>
    <message>
        <source>VEHICLE: i dati dell&apos;auto sul banco, scritti nelle voci del registro delle operazioni e cercati da
journal --search:
  --plate TEXT     la targa
  --vin TEXT       il numero di telaio (VIN)
  --km N           i chilometri
  --customer TEXT  il riferimento del cliente</source>
        <comment>2122</comment>
        <translation>VEHICLE: die Daten des Fahrzeugs auf dem Prüfstand, in die Einträge des Vorgangsprotokolls
geschrieben und mit journal --search gefunden:
  --plate TEXT     das Kennzeichen
  --vin TEXT       die Fahrgestellnummer (VIN)
  --km N           der Kilometerstand
  --customer TEXT  die Kundenreferenz</translation>
    </message>
    <message>
        <source>%1 vale solo per i comandi read, write e backup</source>
        <comment>2123</comment>
        <translation>%1 gehört zu den Befehlen read, write und backup</translation>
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
    <name>TImageCompareDlg</name>
    <message>
        <source>Confronta</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Con:</source>
        <translation>Mit:</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Schließen</translation>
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
    <message>
        <source>Conserva le voci per</source>
        <translation>Einträge behalten für</translation>
    </message>
    <message>
        <source>Le voci più vecchie sono eliminate alla prima operazione di ogni sessione</source>
        <translation>Ältere Einträge werden beim ersten Vorgang jeder Sitzung entfernt</translation>
    </message>
    <message>
        <source>sempre</source>
        <translation>immer</translation>
    </message>
    <message>
        <source> mesi</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source>Elimina le voci precedenti al</source>
        <translation>Einträge entfernen vor dem</translation>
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
    <message>
        <source>Dati del veicolo...</source>
        <translation>Fahrzeugdaten...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza...</source>
        <translation>Supportpaket...</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza</source>
        <translation>Supportpaket</translation>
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
        <comment>the status bar&apos;s count of the folders and files listed</comment>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Confronta</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Confronta il file con un altro: regioni diverse e stessa base</source>
        <translation>Vergleicht die Datei mit einer anderen: abweichende Bereiche und gleiche Basis</translation>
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
<context>
    <name>TVehicleDialog</name>
    <message>
        <source>Dati del veicolo</source>
        <translation>Fahrzeugdaten</translation>
    </message>
    <message>
        <source>Valgono per le letture e le scritture fino al prossimo collegamento, e si cercano nel registro delle operazioni.</source>
        <translation>Sie gelten für Lese- und Schreibvorgänge bis zur nächsten Verbindung und sind im Vorgangsprotokoll suchbar.</translation>
    </message>
    <message>
        <source>Targa</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <translation>Fahrgestell (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <translation>Kundenreferenz</translation>
    </message>
</context>
</TS>
