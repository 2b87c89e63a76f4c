<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
    <message>
        <source>BRUMANTIS S.r.l. - Elettronica per l&apos;autoveicolo</source>
        <translation>BRUMANTIS S.r.l. - Elektronika pro automobily</translation>
    </message>
    <message>
        <source>Via dei Motori 4 - 41100 Modena (MO) - Italia</source>
        <translation>Via dei Motori 4 - 41100 Modena (MO) - Itálie</translation>
    </message>
    <message>
        <source>Tel. +39 059 000 0000 - Fax +39 059 000 0001</source>
        <translation>Tel. +39 059 000 0000 - Fax +39 059 000 0001</translation>
    </message>
    <message>
        <source>Collegamento al sito Internet di BRUMANTIS</source>
        <translation>Odkaz na webové stránky BRUMANTIS</translation>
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
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>TREVALION STANDARD</source>
        <translation>TREVALION STANDARD</translation>
    </message>
    <message>
        <source>1. Scegliere la famiglia a cui appartiene la centralina</source>
        <translation>1. Zvolte rodinu, do které řídicí jednotka patří</translation>
    </message>
    <message>
        <source>2. Selezionare il firmware tra quelli proposti</source>
        <translation>2. Vyberte firmware z nabízených</translation>
    </message>
    <message>
        <source>3. Premere il tasto</source>
        <translation>3. Stiskněte tlačítko</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMOVÁNÍ</translation>
    </message>
    <message>
        <source> ATTENZIONE: operazione IRREVERSIBILE</source>
        <translation> POZOR: NEVRATNÁ operace</translation>
    </message>
    <message>
        <source>(eccetto Trevalion R)</source>
        <translation>(kromě Trevalion R)</translation>
    </message>
    <message>
        <source> Scelta dati </source>
        <translation> Volba údajů </translation>
    </message>
    <message>
        <source> Famiglia ECU </source>
        <translation> Rodina ECU </translation>
    </message>
    <message>
        <source> Firmware </source>
        <translation> Firmware </translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Programmazione non necessaria</source>
        <translation>Programování není nutné</translation>
    </message>
    <message>
        <source>ATTENZIONE</source>
        <translation>POZOR</translation>
    </message>
    <message>
        <source>E&apos; stata richiesta la codifica della famiglia:</source>
        <translation>Bylo požádáno o kódování rodiny:</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; rinuncia</source>
        <translation>&lt;&lt;&lt; vzdát se</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>conferma DEFINITIVA &gt;&gt;&gt;</source>
        <translation>DEFINITIVNÍ potvrzení &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Konec</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Progressione comunicazioni</source>
        <translation>Průběh komunikace</translation>
    </message>
    <message>
        <source> Stato di avanzamento </source>
        <translation> Stav průběhu </translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Přerušit</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>101</comment>
        <translation>Originální EPROM (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|Upravené EPROM (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM pro alkohol (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>102</comment>
        <translation>Originální EPROM (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|Upravené EPROM (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM pro alkohol (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>Selezione EPROM Originale</source>
        <comment>209</comment>
        <translation>Výběr originální EPROM</translation>
    </message>
    <message>
        <source>Selezione EPROM Modificata</source>
        <comment>210</comment>
        <translation>Výběr upravené EPROM</translation>
    </message>
    <message>
        <source>Salvataggio EPROM modificata</source>
        <comment>214</comment>
        <translation>Uložení upravené EPROM</translation>
    </message>
    <message>
        <source>Salvataggio EPROM originale</source>
        <comment>223</comment>
        <translation>Uložení originální EPROM</translation>
    </message>
    <message>
        <source>Tipo</source>
        <comment>400</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Nome</source>
        <comment>401</comment>
        <translation>Název</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>402</comment>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Data e Ora</source>
        <comment>407</comment>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Operazione completata</source>
        <comment>411</comment>
        <translation>Operace dokončena</translation>
    </message>
    <message>
        <source>TRV2004 per Windows</source>
        <comment>500</comment>
        <translation>TRV2004 pro Windows</translation>
    </message>
    <message>
        <source>versione</source>
        <comment>501</comment>
        <translation>verze</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>528</comment>
        <translation>Česko</translation>
    </message>
    <message>
        <source>Cartella</source>
        <comment>530</comment>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Riavviare il programma per rendere effettive le modifiche</source>
        <comment>605</comment>
        <translation>Restartujte program, aby se změny projevily</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un file</source>
        <comment>709</comment>
        <translation>Nejprve je nutné vybrat soubor</translation>
    </message>
    <message>
        <source>Il file selezionato ha una lunghezza non valida per l&apos;operazione richiesta.</source>
        <comment>712</comment>
        <translation>Vybraný soubor má pro požadovanou operaci neplatnou délku.</translation>
    </message>
    <message>
        <source>File già esistente. Confermi sovrascrittura?</source>
        <comment>721</comment>
        <translation>Soubor již existuje. Potvrzujete přepsání?</translation>
    </message>
    <message>
        <source>File firmware errato o mancante</source>
        <comment>722</comment>
        <translation>Soubor firmwaru je chybný nebo chybí</translation>
    </message>
    <message>
        <source>Confermi la cancellazione COMPLETA di TREVALION?</source>
        <comment>724</comment>
        <translation>Potvrzujete ÚPLNÉ vymazání TREVALION?</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;operazione richiesta</source>
        <comment>813</comment>
        <translation>Nedostatek paměti pro požadovanou operaci</translation>
    </message>
    <message>
        <source>Inserire la descrizione (max 16 caratteri).</source>
        <comment>839</comment>
        <translation>Zadejte popis (max. 16 znaků).</translation>
    </message>
    <message>
        <source>La descrizione contiene caratteri che il dispositivo non può mostrare.</source>
        <comment>840</comment>
        <translation>Popis obsahuje znaky, které zařízení nedokáže zobrazit.</translation>
    </message>
    <message>
        <source>Il file è stato salvato, ma la sua descrizione non è stata memorizzata:</source>
        <comment>841</comment>
        <translation>Soubor byl uložen, ale jeho popis nebyl uložen:</translation>
    </message>
    <message>
        <source>TREVALION</source>
        <comment>950</comment>
        <translation>TREVALION</translation>
    </message>
    <message>
        <source>timeout [1]</source>
        <comment>951</comment>
        <translation>časový limit vypršel [1]</translation>
    </message>
    <message>
        <source>checksum errato [2]</source>
        <comment>952</comment>
        <translation>chybný kontrolní součet [2]</translation>
    </message>
    <message>
        <source>lunghezza errata [3]</source>
        <comment>953</comment>
        <translation>chybná délka [3]</translation>
    </message>
    <message>
        <source>parametro non valido [4]</source>
        <comment>954</comment>
        <translation>neplatný parametr [4]</translation>
    </message>
    <message>
        <source>errore durante la cancellazione di Data Flash [5]</source>
        <comment>955</comment>
        <translation>chyba při mazání Data Flash [5]</translation>
    </message>
    <message>
        <source>errore durante la scrittura su Data Flash [6]</source>
        <comment>956</comment>
        <translation>chyba při zápisu do Data Flash [6]</translation>
    </message>
    <message>
        <source>errore durante la lettura di Data Flash [7]</source>
        <comment>957</comment>
        <translation>chyba při čtení Data Flash [7]</translation>
    </message>
    <message>
        <source>indirizzo errato [8]</source>
        <comment>958</comment>
        <translation>chybná adresa [8]</translation>
    </message>
    <message>
        <source>lunghezza pacchetto non conforme [9]</source>
        <comment>959</comment>
        <translation>nevyhovující délka paketu [9]</translation>
    </message>
    <message>
        <source>checksum Data Flash errato [10]</source>
        <comment>960</comment>
        <translation>chybný kontrolní součet Data Flash [10]</translation>
    </message>
    <message>
        <source>errore comunicazione [11]</source>
        <comment>961</comment>
        <translation>chyba komunikace [11]</translation>
    </message>
    <message>
        <source>errore comunicazione [12]</source>
        <comment>962</comment>
        <translation>chyba komunikace [12]</translation>
    </message>
    <message>
        <source>codice lingua non valido [13]</source>
        <comment>963</comment>
        <translation>neplatný kód jazyka [13]</translation>
    </message>
    <message>
        <source>seed/key [14]</source>
        <comment>964</comment>
        <translation>seed/key [14]</translation>
    </message>
    <message>
        <source>Errore generico #</source>
        <comment>1000</comment>
        <translation>Obecná chyba #</translation>
    </message>
    <message>
        <source>Errore di comunicazione (checksum)</source>
        <comment>1001</comment>
        <translation>Chyba komunikace (kontrolní součet)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>1002</comment>
        <translation>Časový limit vypršel</translation>
    </message>
    <message>
        <source>Linea 485 occupata</source>
        <comment>1003</comment>
        <translation>Linka RS-485 je obsazena</translation>
    </message>
    <message>
        <source>Errore di trasmissione</source>
        <comment>1004</comment>
        <translation>Chyba přenosu</translation>
    </message>
    <message>
        <source>Errore durante l&apos;apertura della porta seriale</source>
        <comment>1005</comment>
        <translation>Chyba při otevírání sériového portu</translation>
    </message>
    <message>
        <source>Errore in ricezione</source>
        <comment>1006</comment>
        <translation>Chyba při příjmu</translation>
    </message>
    <message>
        <source>Operazione interrotta dall&apos;utente</source>
        <comment>1007</comment>
        <translation>Operace byla přerušena uživatelem</translation>
    </message>
    <message>
        <source>Pacchetto risposta inconsistente</source>
        <comment>1008</comment>
        <translation>Nekonzistentní paket odpovědi</translation>
    </message>
    <message>
        <source>Dispositivo non allineato</source>
        <comment>1009</comment>
        <translation>Zařízení není synchronizováno</translation>
    </message>
    <message>
        <source>Presente</source>
        <comment>1100</comment>
        <translation>Obsazeno</translation>
    </message>
    <message>
        <source>Assente</source>
        <comment>1101</comment>
        <translation>Prázdné</translation>
    </message>
    <message>
        <source>Dispositivo non collegato</source>
        <comment>1104</comment>
        <translation>Zařízení není připojeno</translation>
    </message>
    <message>
        <source>Lettura in corso ...</source>
        <comment>1106</comment>
        <translation>Probíhá čtení ...</translation>
    </message>
    <message>
        <source>Programmazione in corso ...</source>
        <comment>1107</comment>
        <translation>Probíhá programování ...</translation>
    </message>
    <message>
        <source>Verifica in corso ...</source>
        <comment>1108</comment>
        <translation>Probíhá ověřování ...</translation>
    </message>
    <message>
        <source>Ricerca del dispositivo su</source>
        <comment>1109</comment>
        <translation>Hledání zařízení na</translation>
    </message>
    <message>
        <source>Porta occupata da un altro programma:</source>
        <comment>1110</comment>
        <translation>Port používá jiný program:</translation>
    </message>
    <message>
        <source>Lettura dei dati del dispositivo in corso ...</source>
        <comment>1111</comment>
        <translation>Probíhá čtení údajů zařízení ...</translation>
    </message>
    <message>
        <source>Ispezione in corso ...</source>
        <comment>1112</comment>
        <translation>Probíhá kontrola ...</translation>
    </message>
    <message>
        <source>Cancellazione dell&apos;immagine in corso ...</source>
        <comment>1113</comment>
        <translation>Probíhá mazání obrazu ...</translation>
    </message>
    <message>
        <source>Cambio della lingua del dispositivo in corso ...</source>
        <comment>1114</comment>
        <translation>Probíhá změna jazyka zařízení ...</translation>
    </message>
    <message>
        <source>La cancellazione in corso potrebbe essere stata completata: ripetere l&apos;ispezione.</source>
        <comment>1115</comment>
        <translation>Probíhající mazání mohlo být dokončeno: proveďte kontrolu znovu.</translation>
    </message>
    <message>
        <source>Confermi le modifiche apportate ai dati?</source>
        <comment>1210</comment>
        <translation>Potvrzujete změny provedené v datech?</translation>
    </message>
    <message>
        <source>I dati contenuti in memoria verranno cancellati: vuoi continuare?</source>
        <comment>1214</comment>
        <translation>Data v paměti budou vymazána: chcete pokračovat?</translation>
    </message>
    <message>
        <source>Confermi la cancellazione del file?</source>
        <comment>1242</comment>
        <translation>Potvrzujete smazání souboru?</translation>
    </message>
    <message>
        <source>Confermi la trasmissione del file modificato?</source>
        <comment>1243</comment>
        <translation>Potvrzujete přenos upraveného souboru?</translation>
    </message>
    <message>
        <source>ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?</source>
        <comment>1244</comment>
        <translation>POZOR: data v paměti budou nahrazena. Potvrzujete?</translation>
    </message>
    <message>
        <source>ATTENZIONE: la trasmissione del file originale e&apos; IRREVERSIBILE. Confermi?</source>
        <comment>1245</comment>
        <translation>POZOR: přenos originálního souboru je NEVRATNÝ. Potvrzujete?</translation>
    </message>
    <message>
        <source>Cancellazione Flash EPROM in corso ...</source>
        <comment>1505</comment>
        <translation>Probíhá mazání Flash EPROM ...</translation>
    </message>
    <message>
        <source>Cancellazione terminata correttamente</source>
        <comment>1507</comment>
        <translation>Mazání bylo úspěšně dokončeno</translation>
    </message>
    <message>
        <source>Programmazione Flash EPROM in corso ...</source>
        <comment>1509</comment>
        <translation>Probíhá programování Flash EPROM ...</translation>
    </message>
    <message>
        <source>Programmazione effettuata correttamente</source>
        <comment>1511</comment>
        <translation>Programování bylo úspěšně dokončeno</translation>
    </message>
    <message>
        <source>Cancellazione TREVALION in corso ...</source>
        <comment>1513</comment>
        <translation>Probíhá mazání TREVALION ...</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale da PC a TREVALION</source>
        <comment>1600</comment>
        <translation>Originální soubor je nutné přenést z PC do TREVALION</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale dalla centralina al TREVALION</source>
        <comment>1601</comment>
        <translation>Originální soubor je nutné přenést z řídicí jednotky do TREVALION</translation>
    </message>
    <message>
        <source>Driver mappe</source>
        <comment>1700</comment>
        <translation>Ovladač map</translation>
    </message>
    <message>
        <source>Driver mappe (utente)</source>
        <comment>1701</comment>
        <translation>Ovladač map (uživatel)</translation>
    </message>
    <message>
        <source>EPROM Originale</source>
        <comment>1702</comment>
        <translation>Originální EPROM</translation>
    </message>
    <message>
        <source>EPROM Modificata</source>
        <comment>1703</comment>
        <translation>Upravená EPROM</translation>
    </message>
    <message>
        <source>EPROM Mix</source>
        <comment>1704</comment>
        <translation>EPROM Mix</translation>
    </message>
    <message>
        <source>EPROM da download</source>
        <comment>1705</comment>
        <translation>Stažená EPROM</translation>
    </message>
    <message>
        <source>Memo indirizzi</source>
        <comment>1706</comment>
        <translation>Poznámky k adresám</translation>
    </message>
    <message>
        <source>Incrementi mappa</source>
        <comment>1707</comment>
        <translation>Přírůstky mapy</translation>
    </message>
    <message>
        <source>Dati mappa</source>
        <comment>1708</comment>
        <translation>Data mapy</translation>
    </message>
    <message>
        <source>Incrementi (Esa)</source>
        <comment>1709</comment>
        <translation>Přírůstky (Hex)</translation>
    </message>
    <message>
        <source>Dati (Esa)</source>
        <comment>1710</comment>
        <translation>Data (Hex)</translation>
    </message>
    <message>
        <source>Incrementi (Grafica)</source>
        <comment>1711</comment>
        <translation>Přírůstky (Graf)</translation>
    </message>
    <message>
        <source>Dati (Grafica)</source>
        <comment>1712</comment>
        <translation>Data (Graf)</translation>
    </message>
    <message>
        <source>EPROM 27C512</source>
        <comment>1713</comment>
        <translation>EPROM 27C512</translation>
    </message>
    <message>
        <source>EPROM 8-bit L</source>
        <comment>1714</comment>
        <translation>EPROM 8bit L</translation>
    </message>
    <message>
        <source>EPROM 8-bit H</source>
        <comment>1715</comment>
        <translation>EPROM 8bit H</translation>
    </message>
    <message>
        <source>EPROM 16-bit</source>
        <comment>1716</comment>
        <translation>EPROM 16bit</translation>
    </message>
    <message>
        <source>EPROM codificata Siemens</source>
        <comment>1717</comment>
        <translation>Kódovaná EPROM Siemens</translation>
    </message>
    <message>
        <source>EPROM decodificata</source>
        <comment>1718</comment>
        <translation>Dekódovaná EPROM</translation>
    </message>
    <message>
        <source>EPROM con checksum corretta</source>
        <comment>1719</comment>
        <translation>EPROM s opraveným kontrolním součtem</translation>
    </message>
    <message>
        <source>EPROM EDC16</source>
        <comment>1720</comment>
        <translation>EPROM EDC16</translation>
    </message>
    <message>
        <source>EPROM con taglia/incolla</source>
        <comment>1721</comment>
        <translation>EPROM s vyjmutím/vložením</translation>
    </message>
    <message>
        <source>File di differenze</source>
        <comment>1722</comment>
        <translation>Soubor rozdílů</translation>
    </message>
    <message>
        <source>EPROM duplicata</source>
        <comment>1723</comment>
        <translation>Duplikovaná EPROM</translation>
    </message>
    <message>
        <source>Firmware TREVALION</source>
        <comment>1724</comment>
        <translation>Firmware TREVALION</translation>
    </message>
    <message>
        <source>EPROM codificata BCB</source>
        <comment>1725</comment>
        <translation>Kódovaná EPROM BCB</translation>
    </message>
    <message>
        <source>EPROM Alcool</source>
        <comment>1726</comment>
        <translation>EPROM pro alkohol</translation>
    </message>
    <message>
        <source>Impossibile leggere il file</source>
        <comment>1800</comment>
        <translation>Nelze číst soubor</translation>
    </message>
    <message>
        <source>Impossibile creare il file</source>
        <comment>1801</comment>
        <translation>Nelze vytvořit soubor</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1802</comment>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>TRV2004 per Linux</source>
        <comment>502</comment>
        <translation>TRV2004 pro Linux</translation>
    </message>
    <message>
        <source>File o cartella inesistente</source>
        <comment>1820</comment>
        <translation>Soubor nebo složka neexistuje</translation>
    </message>
    <message>
        <source>Accesso negato</source>
        <comment>1821</comment>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Disco pieno</source>
        <comment>1822</comment>
        <translation>Disk je plný</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura</source>
        <comment>1823</comment>
        <translation>Disk je pouze pro čtení</translation>
    </message>
    <message>
        <source>Esiste già un file o una cartella con questo nome</source>
        <comment>1824</comment>
        <translation>Soubor nebo složka s tímto názvem již existuje</translation>
    </message>
    <message>
        <source>File o dispositivo in uso</source>
        <comment>1825</comment>
        <translation>Soubor nebo zařízení se používá</translation>
    </message>
    <message>
        <source>Non è un file normale</source>
        <comment>1826</comment>
        <translation>Není to běžný soubor</translation>
    </message>
    <message>
        <source>È una cartella</source>
        <comment>1827</comment>
        <translation>Je to složka</translation>
    </message>
    <message>
        <source>Non è una cartella</source>
        <comment>1828</comment>
        <translation>Není to složka</translation>
    </message>
    <message>
        <source>La cartella non è vuota</source>
        <comment>1829</comment>
        <translation>Složka není prázdná</translation>
    </message>
    <message>
        <source>Nome troppo lungo</source>
        <comment>1830</comment>
        <translation>Název je příliš dlouhý</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco</source>
        <comment>1831</comment>
        <translation>Chyba čtení nebo zápisu na disk</translation>
    </message>
    <message>
        <source>L&apos;immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
        <comment>1850</comment>
        <translation>Obraz načtený z TREVALIONu nebyl uložen a bude ztracen. Pokračovat bez uložení?</translation>
    </message>
    <message>
        <source>Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile.</source>
        <comment>1900</comment>
        <translation>Operace pokračují: záznamy deníku zůstávají v paměti a budou zapsány, jakmile to bude možné.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo.</source>
        <comment>1901</comment>
        <translation>Deník operací byl poškozen: byl odložen a byl založen nový.</translation>
    </message>
    <message>
        <source>Righe illeggibili nel registro delle operazioni</source>
        <comment>1902</comment>
        <translation>Nečitelné řádky v deníku operací</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <comment>1910</comment>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <comment>1911</comment>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Lettura</source>
        <comment>1912</comment>
        <translation>Čtení</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <comment>1913</comment>
        <translation>Zápis</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <comment>1914</comment>
        <translation>Smazání</translation>
    </message>
    <message>
        <source>Cancellazione totale</source>
        <comment>1915</comment>
        <translation>Úplné vymazání</translation>
    </message>
    <message>
        <source>Lingua</source>
        <comment>1916</comment>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Codifica</source>
        <comment>1917</comment>
        <translation>Kódování</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <comment>1918</comment>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <comment>1920</comment>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Durata (ms)</source>
        <comment>1921</comment>
        <translation>Trvání (ms)</translation>
    </message>
    <message>
        <source>Operazione</source>
        <comment>1922</comment>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Esito</source>
        <comment>1923</comment>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <comment>1924</comment>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Interrotta</source>
        <comment>1925</comment>
        <translation>Přerušeno</translation>
    </message>
    <message>
        <source>Operatore</source>
        <comment>1926</comment>
        <translation>Obsluha</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>1927</comment>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Programma</source>
        <comment>1928</comment>
        <translation>Program</translation>
    </message>
    <message>
        <source>Porta</source>
        <comment>1929</comment>
        <translation>Port</translation>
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
        <translation>Rodina</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <comment>1933</comment>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Slot</source>
        <comment>1934</comment>
        <translation>Slot</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1935</comment>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>1936</comment>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>SHA-256 del file</source>
        <comment>1937</comment>
        <translation>SHA-256 souboru</translation>
    </message>
    <message>
        <source>SHA-256 dei dati</source>
        <comment>1938</comment>
        <translation>SHA-256 dat</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <comment>1939</comment>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Targa</source>
        <comment>1940</comment>
        <translation>SPZ</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <comment>1941</comment>
        <translation>Podvozek (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <comment>1942</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <comment>1943</comment>
        <translation>Označení zákazníka</translation>
    </message>
    <message>
        <source>sì</source>
        <comment>1950</comment>
        <translation>ano</translation>
    </message>
    <message>
        <source>Immagini identiche</source>
        <comment>1960</comment>
        <translation>Shodné obrazy</translation>
    </message>
    <message>
        <source>Stessa base, regioni modificate:</source>
        <comment>1961</comment>
        <translation>Stejný základ, změněné oblasti:</translation>
    </message>
    <message>
        <source>Dispositivo scollegato:</source>
        <comment>2900</comment>
        <translation>Zařízení odpojeno:</translation>
    </message>
    <message>
        <source>In attesa del dispositivo: collegamento automatico attivo</source>
        <comment>2901</comment>
        <translation>Čekání na zařízení: automatické připojení zapnuto</translation>
    </message>
    <message>
        <source>Collegato automaticamente:</source>
        <comment>2902</comment>
        <translation>Automaticky připojeno:</translation>
    </message>
    <message>
        <source>Base diversa: le immagini non vengono dallo stesso originale</source>
        <comment>1962</comment>
        <translation>Jiný základ: obrazy nepocházejí ze stejného originálu</translation>
    </message>
    <message>
        <source>Uso:</source>
        <comment>2000</comment>
        <translation>Použití:</translation>
    </message>
    <message>
        <source>Comanda un dispositivo Trevalion da un terminale o da uno script, con le impostazioni e le regole di
TRV2004. trvctl COMMAND --help mostra un solo comando.</source>
        <comment>2001</comment>
        <translation>Ovládá zařízení Trevalion z terminálu nebo ze skriptu, s nastavením a pravidly TRV2004.
trvctl COMMAND --help ukáže jeden příkaz.</translation>
    </message>
    <message>
        <source>Comandi:</source>
        <comment>2002</comment>
        <translation>Příkazy:</translation>
    </message>
    <message>
        <source>Mostra la porta su cui risponde il dispositivo, le versioni di hardware e firmware, la famiglia ECU
per cui è codificato, la descrizione e le lingue offerte (quelle della classe dell&apos;installazione),
con * sulla lingua attuale.</source>
        <comment>2003</comment>
        <translation>Ukáže port, na kterém zařízení odpovídá, verze hardwaru a firmwaru, rodinu ECU, pro kterou je
zakódováno, jeho popis a jazyky, které nabízí (jazyky třídy instalace), aktuální označený *.</translation>
    </message>
    <message>
        <source>Mostra quali dei quattro slot (ori, mod1, mod2, mod3) contengono un&apos;immagine, con le descrizioni di
quelli modificati.</source>
        <comment>2004</comment>
        <translation>Ukáže, které ze čtyř slotů (ori, mod1, mod2, mod3) obsahují obraz, s popisy upravených.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) nel file FILE. L&apos;immagine va in un file temporaneo accanto
a FILE che prende il suo nome solo quando è completa: un errore o Ctrl+C non lasciano alcun file, e un
FILE esistente è sostituito solo da un&apos;immagine intera. Con FILE - l&apos;immagine va sullo standard
output, mai su un terminale.</source>
        <comment>2005</comment>
        <translation>Přečte slot SLOT (ori, mod1, mod2 nebo mod3) do souboru FILE. Obraz jde do dočasného souboru vedle
FILE, který dostane jeho jméno až celý: chyba ani Ctrl+C nenechají žádný soubor a existující FILE
nahradí jen celý obraz. S FILE - jde obraz na standardní výstup, nikdy do terminálu.</translation>
    </message>
    <message>
        <source>Cancella l&apos;immagine modificata dello slot SLOT (mod1, mod2 o mod3). Chiede conferma se manca --yes.</source>
        <comment>2007</comment>
        <translation>Smaže upravený obraz slotu SLOT (mod1, mod2 nebo mod3). Bez --yes se ptá na potvrzení.</translation>
    </message>
    <message>
        <source>Cancella l&apos;intero dispositivo, immagine originale compresa, dopo lo scambio seed/key con il codice di
accesso dell&apos;installazione. Solo per il dispositivo standard. Chiede conferma se manca --yes.</source>
        <comment>2008</comment>
        <translation>Smaže celé zařízení včetně původního obrazu, po výměně seed/key s přístupovým kódem instalace. Jen
pro standardní zařízení. Bez --yes se ptá na potvrzení.</translation>
    </message>
    <message>
        <source>Senza operando elenca le lingue del dispositivo (quelle della classe dell&apos;installazione) per indice,
con * sulla lingua attuale. Con un indice o un nome di quella lista ne fa la lingua del dispositivo.
Chiede conferma se manca --yes.</source>
        <comment>2009</comment>
        <translation>Bez operandu vypíše jazyky zařízení (jazyky třídy instalace) podle indexu, aktuální označený *. S
indexem nebo jménem z tohoto seznamu jej nastaví jako jazyk zařízení. Bez --yes se ptá na potvrzení.</translation>
    </message>
    <message>
        <source>Programma il firmware FILE (nome F + famiglia in tre cifre + ... + .FMW, un numero intero di blocchi
da 1024 byte) nel dispositivo. Un dispositivo codificato accetta solo un firmware più recente della
sua famiglia; uno non codificato viene codificato per la famiglia che FILE indica. Chiede conferma se
manca --yes. Ctrl+C non ferma la trasmissione: un dispositivo interrotto a metà non avrebbe un
firmware funzionante.</source>
        <comment>2010</comment>
        <translation>Naprogramuje do zařízení firmware FILE (jméno F + rodina třemi číslicemi + ... + .FMW, celý počet
bloků po 1024 bajtech). Zakódované zařízení přijme jen novější firmware své rodiny; nezakódované se
zakóduje pro rodinu, kterou FILE uvádí. Bez --yes se ptá na potvrzení. Ctrl+C přenos nezastaví:
zařízení přerušené v půli by nemělo funkční firmware.</translation>
    </message>
    <message>
        <source>Legge ogni slot che contiene un&apos;immagine nella nuova cartella DIR: ori.ori, mod1.mod, mod2.mod,
mod3.mod, poi SHA256SUMS (che sha256sum -c controlla così com&apos;è) e manifest.txt con la data (UTC),
la porta, l&apos;identità del dispositivo e una riga per slot: slot, file, dimensione, SHA-256 e
descrizione. I file vengono scritti in una cartella nascosta accanto a DIR, che prende il nome DIR solo
a backup completo; dopo un errore viene rimossa. Non sovrascrive mai un backup precedente: una DIR che
esiste e non è una cartella vuota viene rifiutata prima di leggere il dispositivo.</source>
        <comment>2011</comment>
        <translation>Přečte každý slot, který obsahuje obraz, do nové složky DIR: ori.ori, mod1.mod, mod2.mod, mod3.mod,
pak SHA256SUMS (který sha256sum -c zkontroluje tak, jak je) a manifest.txt s datem (UTC), portem,
identitou zařízení a řádkem pro každý slot: slot, soubor, velikost, SHA-256 a popis. Soubory se
zapisují do skryté složky vedle DIR, která dostane jméno DIR až po dokončení zálohy; po chybě se
odstraní. Nikdy nepřepíše dřívější zálohu: DIR, která existuje a není prázdnou složkou, je odmítnuta
dřív, než se zařízení čte.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) e lo confronta byte per byte con FILE; indica il primo
offset diverso (o dove finisce il più corto) e termina allora con stato 1.</source>
        <comment>2012</comment>
        <translation>Přečte slot SLOT (ori, mod1, mod2 nebo mod3) a porovná jej bajt po bajtu s FILE; uvede první odlišný
offset (nebo kde kratší končí) a pak skončí se stavem 1.</translation>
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
        <translation>Vypíše mapu portů (COMn a cestu k jeho zařízení) s tím, co systém o každém portu říká, aniž by jej
otevřel: chybí, chybí oprávnění, není sériový port, nebo je přítomen; a zda je pro kanál USB připojen
adaptér FTDI. Pod portem: jeho stálé jméno v /dev/serial/by-id (použijte je v mapě portů, zůstává
stejné v kterékoli zásuvce) a u adaptéru USB jeho id výrobce a produktu, výrobce, název produktu a
sériové číslo. S --probe se každý port na okamžik otevře, aby se zjistilo, zda je použitelný, nebo jej
drží jiný proces (otevření sériového portu zvedne DTR a RTS, což může resetovat připojenou desku).
Nepotřebuje zařízení.</translation>
    </message>
    <message>
        <source>Controlla una cartella di backup senza dispositivo: ogni file elencato in SHA256SUMS deve esserci con
il suo SHA-256. Indica ogni file come sha256sum -c e termina con stato 1 se uno manca o differisce.</source>
        <comment>2014</comment>
        <translation>Zkontroluje složku zálohy bez zařízení: každý soubor, který SHA256SUMS uvádí, tam musí být se svým
SHA-256. Uvede každý soubor jako sha256sum -c a skončí se stavem 1, když některý chybí nebo se liší.</translation>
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
        <translation>Sloty: ori (Originale), mod1, mod2, mod3 (Modificato #1..#3).
Zprávy zařízení a spojení začínají svým kódem výsledku.

Návratový stav:
  0  úspěch
  1  chyba zařízení nebo spojení
  2  chybné použití
  3  soubor, který nelze číst nebo zapsat (nebo který zařízení nepřijme)
  4  odmítnuto při potvrzení

Volby:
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
        <translation>Spravuje obrazy ECU zařízení Trevalion ze svého okna; trvctl dělá totéž z terminálu nebo ze skriptu.
  -h, --help  ukáže tento text a skončí
  --version   ukáže verzi a skončí
Ostatní volby jsou volby Qt (například -platform).
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il percorso di un dispositivo come
                /dev/ttyUSB0, o usb; senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2017</comment>
        <translation>  --port PORT   COMn (port z mapy portů), cesta k zařízení jako /dev/ttyUSB0, nebo usb; bez ní se
                zařízení hledá na každém portu mapy, pak na USB
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il nome di un dispositivo come \\.\COM7, o usb;
                senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2018</comment>
        <translation>  --port PORT   COMn (port z mapy portů), jméno zařízení jako \\.\COM7, nebo usb; bez ní se
                zařízení hledá na každém portu mapy, pak na USB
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
        <translation>  --trace FILE  připojí k FILE záznam spojení pro podporu: otevřený port, každý rámec odeslaný (&gt;)
                a přijatý (&lt;) šestnáctkově s časem a každý kód výsledku (=); přístupový kód a klíč
                jsou zakryty (**)
  --yes         odpoví ano na každé potvrzení
  --json        vypíše jeden objekt JSON na standardní výstup, i při chybě
  -h, --help    ukáže tento text; trvctl COMMAND --help ukáže text příkazu
  --version     ukáže verzi

</translation>
    </message>
    <message>
        <source>all&apos;opzione %1 manca il valore</source>
        <comment>2020</comment>
        <translation>volba %1 potřebuje hodnotu</translation>
    </message>
    <message>
        <source>l&apos;opzione %1 non accetta un valore</source>
        <comment>2021</comment>
        <translation>volba %1 nepřijímá hodnotu</translation>
    </message>
    <message>
        <source>opzione sconosciuta %1</source>
        <comment>2022</comment>
        <translation>neznámá volba %1</translation>
    </message>
    <message>
        <source>comando sconosciuto %1</source>
        <comment>2023</comment>
        <translation>neznámý příkaz %1</translation>
    </message>
    <message>
        <source>nessun comando indicato</source>
        <comment>2024</comment>
        <translation>nebyl zadán žádný příkaz</translation>
    </message>
    <message>
        <source>%1 vale solo per il comando %2</source>
        <comment>2025</comment>
        <translation>%1 patří jen k příkazu %2</translation>
    </message>
    <message>
        <source>manca un operando per %1; uso: trvctl %2</source>
        <comment>2026</comment>
        <translation>chybí operand pro %1; použití: trvctl %2</translation>
    </message>
    <message>
        <source>troppi operandi per %1; uso: trvctl %2</source>
        <comment>2027</comment>
        <translation>příliš mnoho operandů pro %1; použití: trvctl %2</translation>
    </message>
    <message>
        <source>Provare &apos;trvctl --help&apos;.</source>
        <comment>2028</comment>
        <translation>Zkuste &apos;trvctl --help&apos;.</translation>
    </message>
    <message>
        <source>slot sconosciuto %1; gli slot sono ori, mod1, mod2, mod3</source>
        <comment>2029</comment>
        <translation>neznámý slot %1; sloty jsou ori, mod1, mod2, mod3</translation>
    </message>
    <message>
        <source>si può cancellare solo un&apos;immagine modificata: mod1, mod2 o mod3</source>
        <comment>2030</comment>
        <translation>smazat lze jen upravený obraz: mod1, mod2 nebo mod3</translation>
    </message>
    <message>
        <source>--port %1: le porte vanno da COM1 a COM255</source>
        <comment>2031</comment>
        <translation>--port %1: porty jsou COM1 až COM255</translation>
    </message>
    <message>
        <source>--port %1: indicare COMn, il percorso di un dispositivo o usb</source>
        <comment>2032</comment>
        <translation>--port %1: zadejte COMn, cestu k zařízení nebo usb</translation>
    </message>
    <message>
        <source>COM%1 non è nella mappa delle porte</source>
        <comment>2033</comment>
        <translation>COM%1 není v mapě portů</translation>
    </message>
    <message>
        <source>la linea non si può impostare</source>
        <comment>2034</comment>
        <translation>linku nelze nastavit</translation>
    </message>
    <message>
        <source>Impossibile scrivere su %1</source>
        <comment>2035</comment>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>il dispositivo contiene già un&apos;immagine originale</source>
        <comment>2036</comment>
        <translation>zařízení již obsahuje původní obraz</translation>
    </message>
    <message>
        <source>verifica: lo slot contiene %1 byte, meno della parte scritta</source>
        <comment>2037</comment>
        <translation>ověření: slot obsahuje %1 bajtů, méně než zapsaná část</translation>
    </message>
    <message>
        <source>verifica: lo slot differisce da %1 all&apos;offset %2</source>
        <comment>2038</comment>
        <translation>ověření: slot se liší od %1 na offsetu %2</translation>
    </message>
    <message>
        <source>verificato</source>
        <comment>2039</comment>
        <translation>ověřeno</translation>
    </message>
    <message>
        <source>verifica: lo slot %1 differisce da %2 all&apos;offset %3</source>
        <comment>2040</comment>
        <translation>ověření: slot %1 se liší od %2 na offsetu %3</translation>
    </message>
    <message>
        <source> (lo slot contiene %1 byte, il file %2)</source>
        <comment>2041</comment>
        <translation> (slot obsahuje %1 bajtů, soubor %2)</translation>
    </message>
    <message>
        <source>verificato: lo slot %1 e %2 sono identici (%3 byte)</source>
        <comment>2042</comment>
        <translation>ověřeno: slot %1 a %2 jsou shodné (%3 bajtů)</translation>
    </message>
    <message>
        <source>firmware %1: si può cancellare solo il dispositivo standard</source>
        <comment>2043</comment>
        <translation>firmware %1: smazat lze jen standardní zařízení</translation>
    </message>
    <message>
        <source>il dispositivo non offre la lingua %1; trvctl language le elenca</source>
        <comment>2044</comment>
        <translation>zařízení nenabízí jazyk %1; trvctl language je vypíše</translation>
    </message>
    <message>
        <source>%1: %2 byte</source>
        <comment>2045</comment>
        <translation>%1: %2 bajtů</translation>
    </message>
    <message>
        <source>rifiutato: nulla è stato modificato</source>
        <comment>2046</comment>
        <translation>odmítnuto: nic nebylo změněno</translation>
    </message>
    <message>
        <source>s/N</source>
        <comment>2047</comment>
        <translation>a/N</translation>
    </message>
    <message>
        <source>s,si,sì</source>
        <comment>2048</comment>
        <translation>a,ano</translation>
    </message>
    <message>
        <source>assente</source>
        <comment>2049</comment>
        <translation>chybí</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <comment>2050</comment>
        <translation>chybí oprávnění</translation>
    </message>
    <message>
        <source>occupata da un altro processo</source>
        <comment>2051</comment>
        <translation>drží ji jiný proces</translation>
    </message>
    <message>
        <source>utilizzabile</source>
        <comment>2052</comment>
        <translation>použitelný</translation>
    </message>
    <message>
        <source>non utilizzabile</source>
        <comment>2053</comment>
        <translation>nepoužitelný</translation>
    </message>
    <message>
        <source>non è una porta seriale</source>
        <comment>2054</comment>
        <translation>není sériový port</translation>
    </message>
    <message>
        <source>presente</source>
        <comment>2055</comment>
        <translation>přítomen</translation>
    </message>
    <message>
        <source>entrare nel gruppo %1 (sudo usermod -aG %1 $USER), poi accedere di nuovo</source>
        <comment>2056</comment>
        <translation>vstupte do skupiny %1 (sudo usermod -aG %1 $USER) a pak se znovu přihlaste</translation>
    </message>
    <message>
        <source>adattatore FTDI collegato</source>
        <comment>2057</comment>
        <translation>adaptér FTDI připojen</translation>
    </message>
    <message>
        <source>nessun adattatore FTDI collegato</source>
        <comment>2058</comment>
        <translation>žádný adaptér FTDI nepřipojen</translation>
    </message>
    <message>
        <source>numero di serie %1</source>
        <comment>2059</comment>
        <translation>sériové číslo %1</translation>
    </message>
    <message>
        <source>%1 esiste e non è una cartella vuota: un backup precedente non viene mai sovrascritto</source>
        <comment>2060</comment>
        <translation>%1 existuje a není prázdnou složkou: dřívější záloha se nikdy nepřepisuje</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <comment>2061</comment>
        <translation>Nelze vytvořit složku %1: %2</translation>
    </message>
    <message>
        <source>il backup incompleto è stato rimosso: %1 non è stato creato</source>
        <comment>2062</comment>
        <translation>neúplná záloha byla odstraněna: %1 nebyla vytvořena</translation>
    </message>
    <message>
        <source>Impossibile rinominare %1 in %2: %3</source>
        <comment>2063</comment>
        <translation>Nelze přejmenovat %1 na %2: %3</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>2064</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>DIVERSO</source>
        <comment>2065</comment>
        <translation>ODLIŠNÝ</translation>
    </message>
    <message>
        <source>ILLEGGIBILE</source>
        <comment>2066</comment>
        <translation>NEČITELNÝ</translation>
    </message>
    <message>
        <source>%1 di %2 file non corrispondono</source>
        <comment>2067</comment>
        <translation>%1 z %2 souborů nesouhlasí</translation>
    </message>
    <message>
        <source>%1 non è un elenco di SHA-256 valido</source>
        <comment>2068</comment>
        <translation>%1 není platný seznam SHA-256</translation>
    </message>
    <message>
        <source>Impossibile scrivere sullo standard output: %1</source>
        <comment>2069</comment>
        <translation>Nelze zapisovat na standardní výstup: %1</translation>
    </message>
    <message>
        <source>lo standard output è un terminale: un&apos;immagine non viene mai scritta su un terminale</source>
        <comment>2070</comment>
        <translation>standardní výstup je terminál: obraz se do terminálu nikdy nezapisuje</translation>
    </message>
    <message>
        <source>Impossibile leggere lo standard input: %1</source>
        <comment>2071</comment>
        <translation>Nelze číst standardní vstup: %1</translation>
    </message>
    <message>
        <source>--json non si può usare con l&apos;immagine sullo standard output</source>
        <comment>2072</comment>
        <translation>--json nelze použít s obrazem na standardním výstupu</translation>
    </message>
    <message>
        <source>errore imprevisto</source>
        <comment>2073</comment>
        <translation>neočekávané selhání</translation>
    </message>
    <message>
        <source>driver FTDI non installato (ftd2xx.dll): nessun adattatore raggiungibile</source>
        <comment>2074</comment>
        <translation>ovladač FTDI není nainstalován (ftd2xx.dll): žádný adaptér není dosažitelný</translation>
    </message>
    <message>
        <source>un file normale</source>
        <comment>2075</comment>
        <translation>obyčejný soubor</translation>
    </message>
    <message>
        <source>una cartella</source>
        <comment>2076</comment>
        <translation>složka</translation>
    </message>
    <message>
        <source>una FIFO</source>
        <comment>2077</comment>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>un socket</source>
        <comment>2078</comment>
        <translation>socket</translation>
    </message>
    <message>
        <source>un dispositivo a blocchi</source>
        <comment>2079</comment>
        <translation>blokové zařízení</translation>
    </message>
    <message>
        <source>un dispositivo che non è un terminale</source>
        <comment>2080</comment>
        <translation>zařízení, které není terminál</translation>
    </message>
    <message>
        <source>Ambiente:
  XDG_CONFIG_HOME  la cartella delle impostazioni di TRV2004 (predefinita ~/.config): la mappa delle
                   porte, il codice di accesso e la classe di lingua
  LC_ALL, LC_MESSAGES, LANG  la lingua dei messaggi finché non se ne sceglie una nella finestra di
                             TRV2004; C e POSIX danno l&apos;inglese
</source>
        <comment>2081</comment>
        <translation>Prostředí:
  XDG_CONFIG_HOME  složka nastavení TRV2004 (výchozí ~/.config): mapa portů, přístupový kód a
                   jazyková třída
  LC_ALL, LC_MESSAGES, LANG  jazyk zpráv, dokud se nějaký nezvolí v okně TRV2004; C a POSIX dávají
                             angličtinu
</translation>
    </message>
    <message>
        <source>Impostazioni:
  la chiave di registro HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (o la stessa chiave sotto
  HKEY_CURRENT_USER): la mappa delle porte, il codice di accesso e la classe di lingua. La lingua dei
  messaggi è quella scelta nella finestra di TRV2004, altrimenti quella di Windows.
</source>
        <comment>2082</comment>
        <translation>Nastavení:
  klíč registru HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (nebo stejný klíč pod
  HKEY_CURRENT_USER): mapa portů, přístupový kód a jazyková třída. Jazyk zpráv je ten zvolený v okně
  TRV2004, jinak jazyk Windows.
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
        <translation>Čeká, až zařízení odpoví na portu z mapy portů nebo na adaptéru USB, a vypíše tento port (COMn nebo
USB). Zařízení se hledá hned, pokaždé když se objeví port z mapy nebo adaptér FTDI, a navíc každých
5 s; porty, které drží jiný program, zůstanou nedotčeny. Skončí se stavem 1, když žádné neodpoví do S
sekund (výchozí: bez omezení) nebo při Ctrl+C. Pro skripty: trvctl wait --timeout 60 &amp;&amp; trvctl backup DIR
  --timeout S  vzdá to po S sekundách (desetinné číslo)</translation>
    </message>
    <message>
        <source>Confronta due file immagine: identici, la stessa base con le regioni modificate, o una base diversa
(non ricavati dallo stesso originale, o troncati). Elenca le regioni (offset e lunghezza). Un file più
lungo la cui coda è tutta 0xFF è considerato riempito. Termina con stato 0 qualunque sia il verdetto.</source>
        <comment>2085</comment>
        <translation>Porovná dva soubory obrazu: shodné, stejný základ se změněnými oblastmi, nebo jiný základ (nevzniklé ze
stejného originálu, nebo zkrácené). Vypíše oblasti (offset a délku). Delší soubor, jehož konec tvoří jen
0xFF, se bere jako doplněný. Končí stavem 0, ať je výsledek jakýkoli.</translation>
    </message>
    <message>
        <source>Il file da scrivere non viene dallo stesso originale di questo TREVALION: potrebbe essere di un&apos;altra auto.</source>
        <comment>1970</comment>
        <translation>Zapisovaný soubor nepochází ze stejného originálu jako tento TREVALION: může být z jiného auta.</translation>
    </message>
    <message>
        <source>L&apos;originale di questo TREVALION, come è stato letto o scritto l&apos;ultima volta:</source>
        <comment>1971</comment>
        <translation>Originál tohoto TREVALIONu, jak byl naposledy přečten nebo zapsán:</translation>
    </message>
    <message>
        <source>Scrivere comunque? Lo slot viene cancellato prima della scrittura.</source>
        <comment>1972</comment>
        <translation>Přesto zapsat? Slot se před zápisem vymaže.</translation>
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
        <translation>Zapíše FILE do slotu SLOT podle pravidel odesílání v okně: zařízení určí část souboru, kterou chce,
bloky 0xFF se přeskočí, jednolité bloky jdou jako jeden plnicí příkaz a zařízení při zavření slotu
zkontroluje součet části. Upravené sloty (mod1..mod3) vyžadují --description (1 až 16 znaků) a
originál již v zařízení; originál (ori) lze zapsat, jen když zařízení žádný nemá a jeho ECU to
dovolí. S FILE - se obraz čte ze standardního vstupu (potvrzení pak vyžaduje --yes). Bez --yes se
ptá na potvrzení.
Před zápisem upraveného slotu porovná FILE s originálem zařízení, jak ho zná deník operací: pokud
z něj nepochází (soubor jiného auta), zeptá se znovu, a s --yes bez --force zápis vzdá.
  --description TEXT  popis uložený s upraveným slotem
  --verify            slot poté přečte zpět a porovná s FILE, uvede první odlišný offset
                      (16bitový součet zařízení nevidí chyby, které se vyruší)
  --force             zapíše i soubor, který nepochází z originálu zařízení</translation>
    </message>
    <message>
        <source>scrittura non eseguita, nulla è stato modificato: con --force il file viene scritto comunque</source>
        <comment>2086</comment>
        <translation>nezapsáno, nic nebylo změněno: s --force se soubor přesto zapíše</translation>
    </message>
    <message>
        <source>Eliminare dal registro delle operazioni le voci precedenti a questo momento?</source>
        <comment>1973</comment>
        <translation>Odstranit z deníku operací záznamy starší než tento okamžik?</translation>
    </message>
    <message>
        <source>Voci da eliminare:</source>
        <comment>1974</comment>
        <translation>Záznamů k odstranění:</translation>
    </message>
    <message>
        <source>Voci eliminate dal registro delle operazioni:</source>
        <comment>1975</comment>
        <translation>Záznamů odstraněných z deníku operací:</translation>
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
        <translation>Vypíše deník dílny od nejstarších záznamů: každou operaci se zařízením provedenou programy TRV2004 a trvctl
na tomto počítači pro tohoto uživatele, s časem (místním), výsledkem, slotem a souborem. S --json záznamy
tak, jak je deník uchovává; s --csv tabulku pro tabulkový procesor.
  --since DATUM   záznamy od DATUM (RRRR-MM-DD, místní čas)
  --until DATUM   záznamy do DATUM včetně
  --search TEXT   záznamy, jejichž soubor, popis, rodina, zařízení nebo vozidlo obsahuje TEXT
  --sha256 HASH   záznamy, jejichž soubor nebo data mají tento SHA-256 (nebo jeden, který tak začíná)
  --csv           hodnoty oddělené čárkami; &apos;;&apos; a značka pořadí bajtů tam, kde je desetinným
                  oddělovačem čárka
  --delete-before DATUM  odstraní záznamy před DATEM (bez --yes se zeptá)
  --keep-months N        od teď uchovává jen záznamy posledních N měsíců (0: navždy); starší se
                         odstraní hned a při první operaci každé relace</translation>
    </message>
    <message>
        <source>--keep-months: un numero di mesi da 0 (per sempre) a 1200</source>
        <comment>2087</comment>
        <translation>--keep-months: počet měsíců od 0 (navždy) do 1200</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci per sempre.</source>
        <comment>2088</comment>
        <translation>Deník operací uchovává záznamy navždy.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci degli ultimi %1 mesi.</source>
        <comment>2089</comment>
        <translation>Deník operací uchovává záznamy posledních %1 měsíců.</translation>
    </message>
    <message>
        <source>le date si scrivono AAAA-MM-GG:</source>
        <comment>2090</comment>
        <translation>data se píší RRRR-MM-DD:</translation>
    </message>
    <message>
        <source>--delete-before e --keep-months non si usano insieme</source>
        <comment>2091</comment>
        <translation>--delete-before a --keep-months nelze použít společně</translation>
    </message>
    <message>
        <source>Più grande di</source>
        <comment>1832</comment>
        <translation>Větší než</translation>
    </message>
    <message>
        <source>Il file è vuoto</source>
        <comment>1833</comment>
        <translation>Soubor je prázdný</translation>
    </message>
    <message>
        <source>È più grande di %1 byte, più di quanto un dispositivo accetti</source>
        <comment>1834</comment>
        <translation>Je větší než %1 bajtů, více, než zařízení přijme</translation>
    </message>
    <message>
        <source>Il file è cambiato durante la lettura</source>
        <comment>1835</comment>
        <translation>Soubor se během čtení změnil</translation>
    </message>
    <message>
        <source>Impostazioni illeggibili</source>
        <comment>1860</comment>
        <translation>Nečitelná nastavení</translation>
    </message>
    <message>
        <source>riga</source>
        <comment>1861</comment>
        <translation>řádek</translation>
    </message>
    <message>
        <source>non è un file di registro REGEDIT4</source>
        <comment>1862</comment>
        <translation>není soubor registru REGEDIT4</translation>
    </message>
    <message>
        <source>riga di chiave malformata</source>
        <comment>1863</comment>
        <translation>chybný řádek klíče</translation>
    </message>
    <message>
        <source>chiave fuori da</source>
        <comment>1864</comment>
        <translation>klíč mimo</translation>
    </message>
    <message>
        <source>valore fuori da una chiave</source>
        <comment>1865</comment>
        <translation>hodnota mimo klíč</translation>
    </message>
    <message>
        <source>riga di valore malformata</source>
        <comment>1866</comment>
        <translation>chybný řádek hodnoty</translation>
    </message>
    <message>
        <source>dati malformati del valore</source>
        <comment>1867</comment>
        <translation>chybná data hodnoty</translation>
    </message>
    <message>
        <source>Tipo di dato non valido per</source>
        <comment>1868</comment>
        <translation>Neplatný datový typ pro</translation>
    </message>
    <message>
        <source>Valore non valido per</source>
        <comment>1869</comment>
        <translation>Neplatná hodnota pro</translation>
    </message>
    <message>
        <source>--timeout %1: indicare un numero di secondi</source>
        <comment>2096</comment>
        <translation>--timeout %1: zadejte počet sekund</translation>
    </message>
    <message>
        <source>Originale</source>
        <comment>1944</comment>
        <translation>Originál</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <comment>1945</comment>
        <translation>Upravený #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <comment>1946</comment>
        <translation>Upravený #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <comment>1947</comment>
        <translation>Upravený #3</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza scritto: %1</source>
        <comment>1976</comment>
        <translation>Balíček pro podporu uložen: %1</translation>
    </message>
    <message>
        <source>Raccoglie in un file zip nella cartella DIR ciò che serve all&apos;assistenza: le versioni del programma e
del sistema, le impostazioni con il codice di accesso mascherato, le voci del registro delle
operazioni degli ultimi 14 giorni e le tracce del collegamento (quella di --trace e quella che
TRV2004_TRACE indica alla finestra). Non richiede un dispositivo.</source>
        <comment>2120</comment>
        <translation>Shromáždí do jednoho souboru zip ve složce DIR, co potřebuje podpora: verze programu a systému,
nastavení se skrytým přístupovým kódem, záznamy deníku operací za posledních 14 dní a záznamy
spojení (ten z --trace a ten, který TRV2004_TRACE určuje oknu). Nevyžaduje zařízení.</translation>
    </message>
    <message>
        <source>VEHICLE: i dati dell&apos;auto sul banco, scritti nelle voci del registro delle operazioni e cercati da
journal --search:
  --plate TEXT     la targa
  --vin TEXT       il numero di telaio (VIN)
  --km N           i chilometri
  --customer TEXT  il riferimento del cliente</source>
        <comment>2122</comment>
        <translation>VEHICLE: údaje o voze na pracovišti, zapsané do záznamů deníku operací a vyhledatelné pomocí
journal --search:
  --plate TEXT     SPZ
  --vin TEXT       číslo podvozku (VIN)
  --km N           kilometry
  --customer TEXT  označení zákazníka</translation>
    </message>
    <message>
        <source>%1 vale solo per i comandi read, write e backup</source>
        <comment>2123</comment>
        <translation>%1 patří jen k příkazům read, write a backup</translation>
    </message>
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004: návrh a programování Lorenzo Ferraresi s týmem BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>TImageCompareDlg</name>
    <message>
        <source>Confronta</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Con:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>TJournalWindow</name>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Deník operací</translation>
    </message>
    <message>
        <source>Cerca file, descrizione, famiglia, dispositivo, targa</source>
        <translation>Hledat soubor, popis, rodinu, zařízení, SPZ</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Apri cartella del file</source>
        <translation>Otevřít složku souboru</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Exportovat CSV</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Tutte le operazioni</source>
        <translation>Všechny operace</translation>
    </message>
    <message>
        <source>Tutti gli esiti</source>
        <translation>Všechny výsledky</translation>
    </message>
    <message>
        <source>Riuscite</source>
        <translation>Úspěšné</translation>
    </message>
    <message>
        <source>Non riuscite</source>
        <translation>Neúspěšné</translation>
    </message>
    <message>
        <source>%1 di %2 voci</source>
        <translation>%1 z %2 záznamů</translation>
    </message>
    <message>
        <source>Conserva le voci per</source>
        <translation>Uchovávat záznamy</translation>
    </message>
    <message>
        <source>Le voci più vecchie sono eliminate alla prima operazione di ogni sessione</source>
        <translation>Starší záznamy se odstraní při první operaci každé relace</translation>
    </message>
    <message>
        <source>sempre</source>
        <translation>navždy</translation>
    </message>
    <message>
        <source> mesi</source>
        <translation> měsíců</translation>
    </message>
    <message>
        <source>Elimina le voci precedenti al</source>
        <translation>Odstranit záznamy před</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Collegamento</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Collegamento|Rileva la presenza del dispositivo TREVALION</source>
        <translation>Připojení|Zjistí přítomnost zařízení TREVALION</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Aggiornamento firmware|Esegue la procedura IRREVERSIBILE di aggiornamento del firmware</source>
        <translation>Aktualizace firmwaru|Provede NEVRATNOU aktualizaci firmwaru</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Ispezione|Richiede al TREVALION il contenuto della memoria</source>
        <translation>Kontrola|Zjistí obsah paměti zařízení TREVALION</translation>
    </message>
    <message>
        <source>Lettura</source>
        <translation>Čtení</translation>
    </message>
    <message>
        <source>Lettura|Esegue il download della memoria del TREVALION</source>
        <translation>Čtení|Stáhne paměť zařízení TREVALION</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Zápis</translation>
    </message>
    <message>
        <source>Scrittura|Scrive nella memoria del TREVALION il file selezionato e la nuova descrizione inserita</source>
        <translation>Zápis|Zapíše do paměti zařízení TREVALION vybraný soubor a nový popis</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <translation>Smazání</translation>
    </message>
    <message>
        <source>Cancellazione|Elimina dalla memoria del TREVALION il file modificato prescelto</source>
        <translation>Smazání|Odstraní z paměti zařízení TREVALION vybraný upravený soubor</translation>
    </message>
    <message>
        <source>Selezione lingua</source>
        <translation>Výběr jazyka</translation>
    </message>
    <message>
        <source>Selezione lingua|Apre la finestra di selezione della lingua</source>
        <translation>Výběr jazyka|Otevře okno pro výběr jazyka</translation>
    </message>
    <message>
        <source> Parametri collegamento </source>
        <translation> Parametry připojení </translation>
    </message>
    <message>
        <source> Porta seriale </source>
        <translation> Sériový port </translation>
    </message>
    <message>
        <source>Collegato a</source>
        <translation>Připojeno k</translation>
    </message>
    <message>
        <source>Velocità di trasmissione</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Stato del collegamento</source>
        <translation>Stav připojení</translation>
    </message>
    <message>
        <source> Versione </source>
        <translation> Verze </translation>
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
        <translation>Rodina ECU</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Cancellazione Trevalion</source>
        <translation>Smazat Trevalion</translation>
    </message>
    <message>
        <source> Lettura TREVALION &gt;&gt; PC </source>
        <translation> Čtení TREVALION &gt;&gt; PC </translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Originál</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <translation>Upravený #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <translation>Upravený #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <translation>Upravený #3</translation>
    </message>
    <message>
        <source> Scrittura PC &gt;&gt; TREVALION</source>
        <translation> Zápis PC &gt;&gt; TREVALION</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <source>Nuova descrizione (file modificati)</source>
        <translation>Nový popis (upravené soubory)</translation>
    </message>
    <message>
        <source> Cancellazione modificati TREVALION </source>
        <translation> Smazání upravených TREVALION </translation>
    </message>
    <message>
        <source>Mod #1</source>
        <translation>Upr. #1</translation>
    </message>
    <message>
        <source>Mod #2</source>
        <translation>Upr. #2</translation>
    </message>
    <message>
        <source>Mod #3</source>
        <translation>Upr. #3</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Internet|Collegamento al sito di BRUMANTIS</source>
        <translation>Internet|Odkaz na web BRUMANTIS</translation>
    </message>
    <message>
        <source>Comunicazione</source>
        <translation>Komunikace</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programování</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Collegamento automatico</source>
        <translation>Automatické připojení</translation>
    </message>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Deník operací</translation>
    </message>
    <message>
        <source>Dati del veicolo...</source>
        <translation>Údaje o vozidle...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza...</source>
        <translation>Balíček pro podporu...</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza</source>
        <translation>Balíček pro podporu</translation>
    </message>
</context>
<context>
    <name>TOpenFileDlg</name>
    <message>
        <source>Selezione file</source>
        <translation>Výběr souboru</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Oblast hledání:</translation>
    </message>
    <message>
        <source>Cartella precedente</source>
        <translation>O úroveň výš</translation>
    </message>
    <message>
        <source>Nuova cartella</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Seznam</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Descrizione estesa</source>
        <translation>Rozšířený popis</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File di tipo:</source>
        <translation>Soubory typu:</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>Salva descrizione estesa</source>
        <translation>Uložit rozšířený popis</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <comment>the status bar&apos;s count of the folders and files listed</comment>
        <translation>
            <numerusform>%n soubor</numerusform>
            <numerusform>%n soubory</numerusform>
            <numerusform>%n souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>Confronta</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Confronta il file con un altro: regioni diverse e stessa base</source>
        <translation>Porovná soubor s jiným: odlišné oblasti a stejný základ</translation>
    </message>
</context>
<context>
    <name>TSelLangDlg</name>
    <message>
        <source>Selezione lingua</source>
        <translation>Výběr jazyka</translation>
    </message>
    <message>
        <source>1. Selezionare la lingua desiderata</source>
        <translation>1. Vyberte požadovaný jazyk</translation>
    </message>
    <message>
        <source>2. Premere OK</source>
        <translation>2. Stiskněte OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>TVehicleDialog</name>
    <message>
        <source>Dati del veicolo</source>
        <translation>Údaje o vozidle</translation>
    </message>
    <message>
        <source>Valgono per le letture e le scritture fino al prossimo collegamento, e si cercano nel registro delle operazioni.</source>
        <translation>Platí pro čtení a zápisy až do příštího připojení a lze je hledat v deníku operací.</translation>
    </message>
    <message>
        <source>Targa</source>
        <translation>SPZ</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <translation>Podvozek (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <translation>Označení zákazníka</translation>
    </message>
</context>
</TS>
