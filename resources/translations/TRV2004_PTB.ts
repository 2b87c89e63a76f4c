<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>BRUMANTIS</source>
        <translation>BRUMANTIS</translation>
    </message>
    <message>
        <source>BRUMANTIS S.r.l. - Elettronica per l&apos;autoveicolo</source>
        <translation>BRUMANTIS S.r.l. - Eletrônica automotiva</translation>
    </message>
    <message>
        <source>Via dei Motori 4 - 41100 Modena (MO) - Italia</source>
        <translation>Via dei Motori 4 - 41100 Modena (MO) - Itália</translation>
    </message>
    <message>
        <source>Tel. +39 059 000 0000 - Fax +39 059 000 0001</source>
        <translation>Tel. +39 059 000 0000 - Fax +39 059 000 0001</translation>
    </message>
    <message>
        <source>Collegamento al sito Internet di BRUMANTIS</source>
        <translation>Link para o site da BRUMANTIS</translation>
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
        <translation>Atualização do firmware</translation>
    </message>
    <message>
        <source>TREVALION STANDARD</source>
        <translation>TREVALION STANDARD</translation>
    </message>
    <message>
        <source>1. Scegliere la famiglia a cui appartiene la centralina</source>
        <translation>1. Escolher a família à qual pertence a centralina</translation>
    </message>
    <message>
        <source>2. Selezionare il firmware tra quelli proposti</source>
        <translation>2. Selecionar o firmware entre os propostos</translation>
    </message>
    <message>
        <source>3. Premere il tasto</source>
        <translation>3. Pressionar o botão</translation>
    </message>
    <message>
        <source>PROGRAMMAZIONE</source>
        <translation>PROGRAMAÇÃO</translation>
    </message>
    <message>
        <source> ATTENZIONE: operazione IRREVERSIBILE</source>
        <translation> ATENÇÃO: operação IRREVERSÍVEL</translation>
    </message>
    <message>
        <source>(eccetto Trevalion R)</source>
        <translation>(exceto Trevalion R)</translation>
    </message>
    <message>
        <source> Scelta dati </source>
        <translation> Escolha dos dados </translation>
    </message>
    <message>
        <source> Famiglia ECU </source>
        <translation> Família ECU </translation>
    </message>
    <message>
        <source> Firmware </source>
        <translation> Firmware </translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Dimensioni</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Programmazione non necessaria</source>
        <translation>Programação desnecessária</translation>
    </message>
    <message>
        <source>ATTENZIONE</source>
        <translation>ATENÇÃO</translation>
    </message>
    <message>
        <source>E&apos; stata richiesta la codifica della famiglia:</source>
        <translation>Foi pedida a codificação da família:</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; rinuncia</source>
        <translation>&lt;&lt;&lt; desistir</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>conferma DEFINITIVA &gt;&gt;&gt;</source>
        <translation>confirmação DEFINITIVA &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Progressione comunicazioni</source>
        <translation>Progresso da comunicação</translation>
    </message>
    <message>
        <source> Stato di avanzamento </source>
        <translation> Andamento </translation>
    </message>
    <message>
        <source>Interrompere</source>
        <translation>Interromper</translation>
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
        <translation>EPROMs originais (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROMs modificadas (*.mod;*.mix)|*.MOD;*.MIX|EPROMs mix (*.mix)|*.MIX|EPROMs (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROMs álcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>EPROM Originali (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROM Modificate (*.mod;*.mix)|*.MOD;*.MIX|EPROM Mix (*.mix)|*.MIX|EPROM (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROM Alcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Tutti i file (*.*)|*.*</source>
        <comment>102</comment>
        <translation>EPROMs originais (*.ori;*.bin;*.mix)|*.ORI;*.BIN;*.MIX|EPROMs modificadas (*.mod;*.mix)|*.MOD;*.MIX|EPROMs mix (*.mix)|*.MIX|EPROMs (*.ori;*.mod;*.bin;*.mix)|*.ORI;*.MOD;*.BIN;*.MIX|EPROMs álcool (*.alc;*.aco;*.aev)|*.ALC;*.ACO;*.AEV|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Selezione EPROM Originale</source>
        <comment>209</comment>
        <translation>Seleção da EPROM original</translation>
    </message>
    <message>
        <source>Selezione EPROM Modificata</source>
        <comment>210</comment>
        <translation>Seleção da EPROM modificada</translation>
    </message>
    <message>
        <source>Salvataggio EPROM modificata</source>
        <comment>214</comment>
        <translation>Salvar EPROM modificada</translation>
    </message>
    <message>
        <source>Salvataggio EPROM originale</source>
        <comment>223</comment>
        <translation>Salvar EPROM original</translation>
    </message>
    <message>
        <source>Tipo</source>
        <comment>400</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nome</source>
        <comment>401</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>402</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Data e Ora</source>
        <comment>407</comment>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Operazione completata</source>
        <comment>411</comment>
        <translation>Operação concluída</translation>
    </message>
    <message>
        <source>TRV2004 per Windows</source>
        <comment>500</comment>
        <translation>TRV2004 para Windows</translation>
    </message>
    <message>
        <source>versione</source>
        <comment>501</comment>
        <translation>versão</translation>
    </message>
    <message>
        <source>Italiano</source>
        <comment>528</comment>
        <translation>Português</translation>
    </message>
    <message>
        <source>Cartella</source>
        <comment>530</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Riavviare il programma per rendere effettive le modifiche</source>
        <comment>605</comment>
        <translation>Reinicie o programa para que as alterações tenham efeito</translation>
    </message>
    <message>
        <source>Occorre prima selezionare un file</source>
        <comment>709</comment>
        <translation>É necessário selecionar um arquivo primeiro</translation>
    </message>
    <message>
        <source>Il file selezionato ha una lunghezza non valida per l&apos;operazione richiesta.</source>
        <comment>712</comment>
        <translation>O arquivo selecionado tem um tamanho inválido para a operação solicitada.</translation>
    </message>
    <message>
        <source>File già esistente. Confermi sovrascrittura?</source>
        <comment>721</comment>
        <translation>Arquivo já existente. Confirma a substituição?</translation>
    </message>
    <message>
        <source>File firmware errato o mancante</source>
        <comment>722</comment>
        <translation>Arquivo de firmware incorreto ou ausente</translation>
    </message>
    <message>
        <source>Confermi la cancellazione COMPLETA di TREVALION?</source>
        <comment>724</comment>
        <translation>Confirma o apagamento COMPLETO do TREVALION?</translation>
    </message>
    <message>
        <source>Memoria insufficiente per l&apos;operazione richiesta</source>
        <comment>813</comment>
        <translation>Memória insuficiente para a operação solicitada</translation>
    </message>
    <message>
        <source>Inserire la descrizione (max 16 caratteri).</source>
        <comment>839</comment>
        <translation>Digite a descrição (máx. 16 caracteres).</translation>
    </message>
    <message>
        <source>La descrizione contiene caratteri che il dispositivo non può mostrare.</source>
        <comment>840</comment>
        <translation>A descrição contém caracteres que o dispositivo não pode mostrar.</translation>
    </message>
    <message>
        <source>Il file è stato salvato, ma la sua descrizione non è stata memorizzata:</source>
        <comment>841</comment>
        <translation>O arquivo foi salvo, mas sua descrição não foi armazenada:</translation>
    </message>
    <message>
        <source>TREVALION</source>
        <comment>950</comment>
        <translation>TREVALION</translation>
    </message>
    <message>
        <source>timeout [1]</source>
        <comment>951</comment>
        <translation>tempo esgotado [1]</translation>
    </message>
    <message>
        <source>checksum errato [2]</source>
        <comment>952</comment>
        <translation>checksum incorreto [2]</translation>
    </message>
    <message>
        <source>lunghezza errata [3]</source>
        <comment>953</comment>
        <translation>comprimento incorreto [3]</translation>
    </message>
    <message>
        <source>parametro non valido [4]</source>
        <comment>954</comment>
        <translation>parâmetro inválido [4]</translation>
    </message>
    <message>
        <source>errore durante la cancellazione di Data Flash [5]</source>
        <comment>955</comment>
        <translation>erro ao apagar a Data Flash [5]</translation>
    </message>
    <message>
        <source>errore durante la scrittura su Data Flash [6]</source>
        <comment>956</comment>
        <translation>erro ao gravar na Data Flash [6]</translation>
    </message>
    <message>
        <source>errore durante la lettura di Data Flash [7]</source>
        <comment>957</comment>
        <translation>erro ao ler a Data Flash [7]</translation>
    </message>
    <message>
        <source>indirizzo errato [8]</source>
        <comment>958</comment>
        <translation>endereço incorreto [8]</translation>
    </message>
    <message>
        <source>lunghezza pacchetto non conforme [9]</source>
        <comment>959</comment>
        <translation>comprimento de pacote não conforme [9]</translation>
    </message>
    <message>
        <source>checksum Data Flash errato [10]</source>
        <comment>960</comment>
        <translation>checksum da Data Flash incorreto [10]</translation>
    </message>
    <message>
        <source>errore comunicazione [11]</source>
        <comment>961</comment>
        <translation>erro de comunicação [11]</translation>
    </message>
    <message>
        <source>errore comunicazione [12]</source>
        <comment>962</comment>
        <translation>erro de comunicação [12]</translation>
    </message>
    <message>
        <source>codice lingua non valido [13]</source>
        <comment>963</comment>
        <translation>código de idioma inválido [13]</translation>
    </message>
    <message>
        <source>seed/key [14]</source>
        <comment>964</comment>
        <translation>seed/key [14]</translation>
    </message>
    <message>
        <source>Errore generico #</source>
        <comment>1000</comment>
        <translation>Erro genérico #</translation>
    </message>
    <message>
        <source>Errore di comunicazione (checksum)</source>
        <comment>1001</comment>
        <translation>Erro de comunicação (checksum)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>1002</comment>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Linea 485 occupata</source>
        <comment>1003</comment>
        <translation>Linha RS-485 ocupada</translation>
    </message>
    <message>
        <source>Errore di trasmissione</source>
        <comment>1004</comment>
        <translation>Erro de transmissão</translation>
    </message>
    <message>
        <source>Errore durante l&apos;apertura della porta seriale</source>
        <comment>1005</comment>
        <translation>Erro ao abrir a porta serial</translation>
    </message>
    <message>
        <source>Errore in ricezione</source>
        <comment>1006</comment>
        <translation>Erro na recepção</translation>
    </message>
    <message>
        <source>Operazione interrotta dall&apos;utente</source>
        <comment>1007</comment>
        <translation>Operação interrompida pelo usuário</translation>
    </message>
    <message>
        <source>Pacchetto risposta inconsistente</source>
        <comment>1008</comment>
        <translation>Pacote de resposta inconsistente</translation>
    </message>
    <message>
        <source>Dispositivo non allineato</source>
        <comment>1009</comment>
        <translation>Dispositivo não sincronizado</translation>
    </message>
    <message>
        <source>Presente</source>
        <comment>1100</comment>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Assente</source>
        <comment>1101</comment>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Dispositivo non collegato</source>
        <comment>1104</comment>
        <translation>Dispositivo não conectado</translation>
    </message>
    <message>
        <source>Lettura in corso ...</source>
        <comment>1106</comment>
        <translation>Leitura em andamento ...</translation>
    </message>
    <message>
        <source>Programmazione in corso ...</source>
        <comment>1107</comment>
        <translation>Programação em andamento ...</translation>
    </message>
    <message>
        <source>Verifica in corso ...</source>
        <comment>1108</comment>
        <translation>Verificação em andamento ...</translation>
    </message>
    <message>
        <source>Ricerca del dispositivo su</source>
        <comment>1109</comment>
        <translation>Procurando o dispositivo em</translation>
    </message>
    <message>
        <source>Porta occupata da un altro programma:</source>
        <comment>1110</comment>
        <translation>Porta em uso por outro programa:</translation>
    </message>
    <message>
        <source>Lettura dei dati del dispositivo in corso ...</source>
        <comment>1111</comment>
        <translation>Lendo os dados do dispositivo ...</translation>
    </message>
    <message>
        <source>Ispezione in corso ...</source>
        <comment>1112</comment>
        <translation>Inspeção em andamento ...</translation>
    </message>
    <message>
        <source>Cancellazione dell&apos;immagine in corso ...</source>
        <comment>1113</comment>
        <translation>Apagando a imagem ...</translation>
    </message>
    <message>
        <source>Cambio della lingua del dispositivo in corso ...</source>
        <comment>1114</comment>
        <translation>Alterando o idioma do dispositivo ...</translation>
    </message>
    <message>
        <source>La cancellazione in corso potrebbe essere stata completata: ripetere l&apos;ispezione.</source>
        <comment>1115</comment>
        <translation>O apagamento em andamento pode ter sido concluído: repita a inspeção.</translation>
    </message>
    <message>
        <source>Confermi le modifiche apportate ai dati?</source>
        <comment>1210</comment>
        <translation>Confirma as alterações feitas nos dados?</translation>
    </message>
    <message>
        <source>I dati contenuti in memoria verranno cancellati: vuoi continuare?</source>
        <comment>1214</comment>
        <translation>Os dados contidos na memória serão apagados: deseja continuar?</translation>
    </message>
    <message>
        <source>Confermi la cancellazione del file?</source>
        <comment>1242</comment>
        <translation>Confirma a exclusão do arquivo?</translation>
    </message>
    <message>
        <source>Confermi la trasmissione del file modificato?</source>
        <comment>1243</comment>
        <translation>Confirma a transmissão do arquivo modificado?</translation>
    </message>
    <message>
        <source>ATTENZIONE: i dati contenuti in memoria verranno sostituiti. Confermi?</source>
        <comment>1244</comment>
        <translation>ATENÇÃO: os dados contidos na memória serão substituídos. Confirma?</translation>
    </message>
    <message>
        <source>ATTENZIONE: la trasmissione del file originale e&apos; IRREVERSIBILE. Confermi?</source>
        <comment>1245</comment>
        <translation>ATENÇÃO: a transmissão do arquivo original é IRREVERSÍVEL. Confirma?</translation>
    </message>
    <message>
        <source>Cancellazione Flash EPROM in corso ...</source>
        <comment>1505</comment>
        <translation>Apagando a Flash EPROM ...</translation>
    </message>
    <message>
        <source>Cancellazione terminata correttamente</source>
        <comment>1507</comment>
        <translation>Apagamento concluído com sucesso</translation>
    </message>
    <message>
        <source>Programmazione Flash EPROM in corso ...</source>
        <comment>1509</comment>
        <translation>Programando a Flash EPROM ...</translation>
    </message>
    <message>
        <source>Programmazione effettuata correttamente</source>
        <comment>1511</comment>
        <translation>Programação concluída com sucesso</translation>
    </message>
    <message>
        <source>Cancellazione TREVALION in corso ...</source>
        <comment>1513</comment>
        <translation>Apagando o TREVALION ...</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale da PC a TREVALION</source>
        <comment>1600</comment>
        <translation>É necessário transmitir o arquivo Original do PC para o TREVALION</translation>
    </message>
    <message>
        <source>E&apos; necessario trasmettere il file Originale dalla centralina al TREVALION</source>
        <comment>1601</comment>
        <translation>É necessário transmitir o arquivo Original da ECU para o TREVALION</translation>
    </message>
    <message>
        <source>Driver mappe</source>
        <comment>1700</comment>
        <translation>Driver de mapas</translation>
    </message>
    <message>
        <source>Driver mappe (utente)</source>
        <comment>1701</comment>
        <translation>Driver de mapas (usuário)</translation>
    </message>
    <message>
        <source>EPROM Originale</source>
        <comment>1702</comment>
        <translation>EPROM original</translation>
    </message>
    <message>
        <source>EPROM Modificata</source>
        <comment>1703</comment>
        <translation>EPROM modificada</translation>
    </message>
    <message>
        <source>EPROM Mix</source>
        <comment>1704</comment>
        <translation>EPROM mix</translation>
    </message>
    <message>
        <source>EPROM da download</source>
        <comment>1705</comment>
        <translation>EPROM lida do dispositivo</translation>
    </message>
    <message>
        <source>Memo indirizzi</source>
        <comment>1706</comment>
        <translation>Notas de endereços</translation>
    </message>
    <message>
        <source>Incrementi mappa</source>
        <comment>1707</comment>
        <translation>Incrementos do mapa</translation>
    </message>
    <message>
        <source>Dati mappa</source>
        <comment>1708</comment>
        <translation>Dados do mapa</translation>
    </message>
    <message>
        <source>Incrementi (Esa)</source>
        <comment>1709</comment>
        <translation>Incrementos (Hex)</translation>
    </message>
    <message>
        <source>Dati (Esa)</source>
        <comment>1710</comment>
        <translation>Dados (Hex)</translation>
    </message>
    <message>
        <source>Incrementi (Grafica)</source>
        <comment>1711</comment>
        <translation>Incrementos (Gráfico)</translation>
    </message>
    <message>
        <source>Dati (Grafica)</source>
        <comment>1712</comment>
        <translation>Dados (Gráfico)</translation>
    </message>
    <message>
        <source>EPROM 27C512</source>
        <comment>1713</comment>
        <translation>EPROM 27C512</translation>
    </message>
    <message>
        <source>EPROM 8-bit L</source>
        <comment>1714</comment>
        <translation>EPROM 8 bits L</translation>
    </message>
    <message>
        <source>EPROM 8-bit H</source>
        <comment>1715</comment>
        <translation>EPROM 8 bits H</translation>
    </message>
    <message>
        <source>EPROM 16-bit</source>
        <comment>1716</comment>
        <translation>EPROM 16 bits</translation>
    </message>
    <message>
        <source>EPROM codificata Siemens</source>
        <comment>1717</comment>
        <translation>EPROM codificada Siemens</translation>
    </message>
    <message>
        <source>EPROM decodificata</source>
        <comment>1718</comment>
        <translation>EPROM decodificada</translation>
    </message>
    <message>
        <source>EPROM con checksum corretta</source>
        <comment>1719</comment>
        <translation>EPROM com checksum corrigido</translation>
    </message>
    <message>
        <source>EPROM EDC16</source>
        <comment>1720</comment>
        <translation>EPROM EDC16</translation>
    </message>
    <message>
        <source>EPROM con taglia/incolla</source>
        <comment>1721</comment>
        <translation>EPROM com recortar/colar</translation>
    </message>
    <message>
        <source>File di differenze</source>
        <comment>1722</comment>
        <translation>Arquivo de diferenças</translation>
    </message>
    <message>
        <source>EPROM duplicata</source>
        <comment>1723</comment>
        <translation>EPROM duplicada</translation>
    </message>
    <message>
        <source>Firmware TREVALION</source>
        <comment>1724</comment>
        <translation>Firmware TREVALION</translation>
    </message>
    <message>
        <source>EPROM codificata BCB</source>
        <comment>1725</comment>
        <translation>EPROM codificada BCB</translation>
    </message>
    <message>
        <source>EPROM Alcool</source>
        <comment>1726</comment>
        <translation>EPROM álcool</translation>
    </message>
    <message>
        <source>Impossibile leggere il file</source>
        <comment>1800</comment>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>Impossibile creare il file</source>
        <comment>1801</comment>
        <translation>Não é possível criar o arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1802</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>TRV2004 per Linux</source>
        <comment>502</comment>
        <translation>TRV2004 para Linux</translation>
    </message>
    <message>
        <source>File o cartella inesistente</source>
        <comment>1820</comment>
        <translation>Arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>Accesso negato</source>
        <comment>1821</comment>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Disco pieno</source>
        <comment>1822</comment>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Il disco è di sola lettura</source>
        <comment>1823</comment>
        <translation>O disco é somente leitura</translation>
    </message>
    <message>
        <source>Esiste già un file o una cartella con questo nome</source>
        <comment>1824</comment>
        <translation>Já existe um arquivo ou uma pasta com este nome</translation>
    </message>
    <message>
        <source>File o dispositivo in uso</source>
        <comment>1825</comment>
        <translation>Arquivo ou dispositivo em uso</translation>
    </message>
    <message>
        <source>Non è un file normale</source>
        <comment>1826</comment>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>È una cartella</source>
        <comment>1827</comment>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>Non è una cartella</source>
        <comment>1828</comment>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>La cartella non è vuota</source>
        <comment>1829</comment>
        <translation>A pasta não está vazia</translation>
    </message>
    <message>
        <source>Nome troppo lungo</source>
        <comment>1830</comment>
        <translation>Nome muito longo</translation>
    </message>
    <message>
        <source>Errore di lettura o scrittura sul disco</source>
        <comment>1831</comment>
        <translation>Erro de leitura ou gravação no disco</translation>
    </message>
    <message>
        <source>L&apos;immagine letta dal TREVALION non è stata salvata e andrà persa. Continuare senza salvarla?</source>
        <comment>1850</comment>
        <translation>A imagem lida do TREVALION não foi salva e será perdida. Continuar sem salvá-la?</translation>
    </message>
    <message>
        <source>Le operazioni proseguono: le voci del registro restano in memoria e saranno scritte appena possibile.</source>
        <comment>1900</comment>
        <translation>As operações continuam: as entradas do registro ficam na memória e serão gravadas assim que possível.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni era danneggiato: è stato messo da parte e ne è stato iniziato uno nuovo.</source>
        <comment>1901</comment>
        <translation>O registro de operações estava danificado: foi posto de lado e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>Righe illeggibili nel registro delle operazioni</source>
        <comment>1902</comment>
        <translation>Linhas ilegíveis no registro de operações</translation>
    </message>
    <message>
        <source>Collegamento</source>
        <comment>1910</comment>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <comment>1911</comment>
        <translation>Inspeção</translation>
    </message>
    <message>
        <source>Lettura</source>
        <comment>1912</comment>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <comment>1913</comment>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <comment>1914</comment>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>Cancellazione totale</source>
        <comment>1915</comment>
        <translation>Apagamento total</translation>
    </message>
    <message>
        <source>Lingua</source>
        <comment>1916</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Codifica</source>
        <comment>1917</comment>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <comment>1918</comment>
        <translation>Atualização do firmware</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <comment>1920</comment>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Durata (ms)</source>
        <comment>1921</comment>
        <translation>Duração (ms)</translation>
    </message>
    <message>
        <source>Operazione</source>
        <comment>1922</comment>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Esito</source>
        <comment>1923</comment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Messaggio</source>
        <comment>1924</comment>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Interrotta</source>
        <comment>1925</comment>
        <translation>Interrompida</translation>
    </message>
    <message>
        <source>Operatore</source>
        <comment>1926</comment>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>1927</comment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Programma</source>
        <comment>1928</comment>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Porta</source>
        <comment>1929</comment>
        <translation>Porta</translation>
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
        <translation>Família</translation>
    </message>
    <message>
        <source>Dispositivo</source>
        <comment>1933</comment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Slot</source>
        <comment>1934</comment>
        <translation>Slot</translation>
    </message>
    <message>
        <source>File</source>
        <comment>1935</comment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Dimensione</source>
        <comment>1936</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>SHA-256 del file</source>
        <comment>1937</comment>
        <translation>SHA-256 do arquivo</translation>
    </message>
    <message>
        <source>SHA-256 dei dati</source>
        <comment>1938</comment>
        <translation>SHA-256 dos dados</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <comment>1939</comment>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Targa</source>
        <comment>1940</comment>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <comment>1941</comment>
        <translation>Chassi (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <comment>1942</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <comment>1943</comment>
        <translation>Referência do cliente</translation>
    </message>
    <message>
        <source>sì</source>
        <comment>1950</comment>
        <translation>sim</translation>
    </message>
    <message>
        <source>Immagini identiche</source>
        <comment>1960</comment>
        <translation>Imagens idênticas</translation>
    </message>
    <message>
        <source>Stessa base, regioni modificate:</source>
        <comment>1961</comment>
        <translation>Mesma base, regiões alteradas:</translation>
    </message>
    <message>
        <source>Dispositivo scollegato:</source>
        <comment>2900</comment>
        <translation>Dispositivo desconectado:</translation>
    </message>
    <message>
        <source>In attesa del dispositivo: collegamento automatico attivo</source>
        <comment>2901</comment>
        <translation>Aguardando o dispositivo: conexão automática ativa</translation>
    </message>
    <message>
        <source>Collegato automaticamente:</source>
        <comment>2902</comment>
        <translation>Conectado automaticamente:</translation>
    </message>
    <message>
        <source>Base diversa: le immagini non vengono dallo stesso originale</source>
        <comment>1962</comment>
        <translation>Base diferente: as imagens não vêm do mesmo original</translation>
    </message>
    <message>
        <source>Uso:</source>
        <comment>2000</comment>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Comanda un dispositivo Trevalion da un terminale o da uno script, con le impostazioni e le regole di
TRV2004. trvctl COMMAND --help mostra un solo comando.</source>
        <comment>2001</comment>
        <translation>Controla um dispositivo Trevalion a partir de um terminal ou de um script, com as configurações e as
regras do TRV2004. trvctl COMMAND --help mostra um só comando.</translation>
    </message>
    <message>
        <source>Comandi:</source>
        <comment>2002</comment>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Mostra la porta su cui risponde il dispositivo, le versioni di hardware e firmware, la famiglia ECU
per cui è codificato, la descrizione e le lingue offerte (quelle della classe dell&apos;installazione),
con * sulla lingua attuale.</source>
        <comment>2003</comment>
        <translation>Mostra a porta em que o dispositivo responde, as versões de hardware e firmware, a família de ECU
para a qual está codificado, a descrição e os idiomas que oferece (os da classe da instalação), com *
no idioma atual.</translation>
    </message>
    <message>
        <source>Mostra quali dei quattro slot (ori, mod1, mod2, mod3) contengono un&apos;immagine, con le descrizioni di
quelli modificati.</source>
        <comment>2004</comment>
        <translation>Mostra quais dos quatro slots (ori, mod1, mod2, mod3) contêm uma imagem, com as descrições dos
modificados.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) nel file FILE. L&apos;immagine va in un file temporaneo accanto
a FILE che prende il suo nome solo quando è completa: un errore o Ctrl+C non lasciano alcun file, e un
FILE esistente è sostituito solo da un&apos;immagine intera. Con FILE - l&apos;immagine va sullo standard
output, mai su un terminale.</source>
        <comment>2005</comment>
        <translation>Lê o slot SLOT (ori, mod1, mod2 ou mod3) para FILE. A imagem vai para um arquivo temporário ao lado
de FILE que só recebe o nome quando completa: um erro ou Ctrl+C não deixa arquivo algum, e um FILE
existente só é substituído por uma imagem inteira. Com FILE - a imagem vai para a saída padrão,
nunca para um terminal.</translation>
    </message>
    <message>
        <source>Cancella l&apos;immagine modificata dello slot SLOT (mod1, mod2 o mod3). Chiede conferma se manca --yes.</source>
        <comment>2007</comment>
        <translation>Apaga a imagem modificada do slot SLOT (mod1, mod2 ou mod3). Pede confirmação, a não ser com --yes.</translation>
    </message>
    <message>
        <source>Cancella l&apos;intero dispositivo, immagine originale compresa, dopo lo scambio seed/key con il codice di
accesso dell&apos;installazione. Solo per il dispositivo standard. Chiede conferma se manca --yes.</source>
        <comment>2008</comment>
        <translation>Apaga o dispositivo inteiro, imagem original incluída, após a troca seed/key com o código de acesso
da instalação. Só para o dispositivo padrão. Pede confirmação, a não ser com --yes.</translation>
    </message>
    <message>
        <source>Senza operando elenca le lingue del dispositivo (quelle della classe dell&apos;installazione) per indice,
con * sulla lingua attuale. Con un indice o un nome di quella lista ne fa la lingua del dispositivo.
Chiede conferma se manca --yes.</source>
        <comment>2009</comment>
        <translation>Sem operando lista os idiomas do dispositivo (os da classe da instalação) por índice, com * no atual.
Com um índice ou um nome dessa lista, faz dele o idioma do dispositivo. Pede confirmação, a não ser
com --yes.</translation>
    </message>
    <message>
        <source>Programma il firmware FILE (nome F + famiglia in tre cifre + ... + .FMW, un numero intero di blocchi
da 1024 byte) nel dispositivo. Un dispositivo codificato accetta solo un firmware più recente della
sua famiglia; uno non codificato viene codificato per la famiglia che FILE indica. Chiede conferma se
manca --yes. Ctrl+C non ferma la trasmissione: un dispositivo interrotto a metà non avrebbe un
firmware funzionante.</source>
        <comment>2010</comment>
        <translation>Programa o firmware FILE (nome F + família em três dígitos + ... + .FMW, um número inteiro de blocos
de 1024 bytes) no dispositivo. Um dispositivo codificado só aceita um firmware mais novo da sua
família; um não codificado é codificado para a família que FILE indica. Pede confirmação, a não ser
com --yes. Ctrl+C não interrompe a transferência: um dispositivo cortado no meio ficaria sem firmware
que funcione.</translation>
    </message>
    <message>
        <source>Legge ogni slot che contiene un&apos;immagine nella nuova cartella DIR: ori.ori, mod1.mod, mod2.mod,
mod3.mod, poi SHA256SUMS (che sha256sum -c controlla così com&apos;è) e manifest.txt con la data (UTC),
la porta, l&apos;identità del dispositivo e una riga per slot: slot, file, dimensione, SHA-256 e
descrizione. I file vengono scritti in una cartella nascosta accanto a DIR, che prende il nome DIR solo
a backup completo; dopo un errore viene rimossa. Non sovrascrive mai un backup precedente: una DIR che
esiste e non è una cartella vuota viene rifiutata prima di leggere il dispositivo.</source>
        <comment>2011</comment>
        <translation>Lê cada slot que contém uma imagem para a nova pasta DIR: ori.ori, mod1.mod, mod2.mod, mod3.mod,
depois SHA256SUMS (que sha256sum -c confere tal como está) e manifest.txt com a data (UTC), a porta,
a identidade do dispositivo e uma linha por slot: slot, arquivo, tamanho, SHA-256 e descrição. Os
arquivos são gravados numa pasta oculta ao lado de DIR, que só recebe o nome DIR com o backup
completo; depois de um erro ela é removida. Nunca sobrescreve um backup anterior: uma DIR que existe
e não é uma pasta vazia é recusada antes de ler o dispositivo.</translation>
    </message>
    <message>
        <source>Legge lo slot SLOT (ori, mod1, mod2 o mod3) e lo confronta byte per byte con FILE; indica il primo
offset diverso (o dove finisce il più corto) e termina allora con stato 1.</source>
        <comment>2012</comment>
        <translation>Lê o slot SLOT (ori, mod1, mod2 ou mod3) e o compara byte a byte com FILE; indica o primeiro offset
diferente (ou onde termina o mais curto) e termina então com estado 1.</translation>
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
        <translation>Lista o mapa de portas (COMn e o caminho do seu dispositivo) com o que o sistema diz de cada porta sem
abri-la: ausente, sem permissão, não é uma porta serial ou presente; e se há um adaptador FTDI ligado
para o canal USB. Abaixo de uma porta: o seu nome estável em /dev/serial/by-id (use-o no mapa de
portas, fica o mesmo em qualquer tomada) e, para um adaptador USB, os ids de fabricante e produto, o
fabricante, o nome do produto e o número de série. Com --probe cada porta é aberta por um instante
para saber se pode ser usada ou se outro processo a ocupa (abrir uma porta serial levanta DTR e RTS, o
que pode reiniciar uma placa ligada). Não precisa de dispositivo.</translation>
    </message>
    <message>
        <source>Controlla una cartella di backup senza dispositivo: ogni file elencato in SHA256SUMS deve esserci con
il suo SHA-256. Indica ogni file come sha256sum -c e termina con stato 1 se uno manca o differisce.</source>
        <comment>2014</comment>
        <translation>Confere uma pasta de backup sem dispositivo: cada arquivo que SHA256SUMS lista deve estar lá com o seu
SHA-256. Indica cada arquivo como sha256sum -c e termina com estado 1 quando um falta ou difere.</translation>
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
As mensagens do dispositivo e da ligação começam com o seu código de resultado.

Estado de saída:
  0  sucesso
  1  um erro do dispositivo ou da ligação
  2  uso errado
  3  um arquivo que não pode ser lido ou gravado (ou que o dispositivo não aceita)
  4  recusado numa confirmação

Opções:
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
        <translation>Gerencia as imagens de ECU de um dispositivo Trevalion pela sua janela; trvctl faz o mesmo trabalho a
partir de um terminal ou de um script.
  -h, --help  mostra este texto e sai
  --version   mostra a versão e sai
As outras opções são as do Qt (por exemplo -platform).
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il percorso di un dispositivo come
                /dev/ttyUSB0, o usb; senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2017</comment>
        <translation>  --port PORT   COMn (uma porta do mapa de portas), o caminho de um dispositivo como
                /dev/ttyUSB0, ou usb; sem ela o dispositivo é procurado em cada porta do mapa,
                depois em USB
</translation>
    </message>
    <message>
        <source>  --port PORT   COMn (una porta della mappa delle porte), il nome di un dispositivo come \\.\COM7, o usb;
                senza, il dispositivo è cercato su ogni porta della mappa, poi su USB
</source>
        <comment>2018</comment>
        <translation>  --port PORT   COMn (uma porta do mapa de portas), o nome de um dispositivo como \\.\COM7, ou usb;
                sem ela o dispositivo é procurado em cada porta do mapa, depois em USB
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
        <translation>  --trace FILE  acrescenta a FILE um rastro da ligação para o suporte: a porta aberta, cada quadro
                enviado (&gt;) e recebido (&lt;) em hexadecimal com a hora, e cada código de resultado
                (=); o código de acesso e a chave são mascarados (**)
  --yes         responde sim a cada confirmação
  --json        imprime um objeto JSON na saída padrão, também para um erro
  -h, --help    mostra este texto; trvctl COMMAND --help mostra o de um comando
  --version     mostra a versão

</translation>
    </message>
    <message>
        <source>all&apos;opzione %1 manca il valore</source>
        <comment>2020</comment>
        <translation>a opção %1 precisa de um valor</translation>
    </message>
    <message>
        <source>l&apos;opzione %1 non accetta un valore</source>
        <comment>2021</comment>
        <translation>a opção %1 não aceita valor</translation>
    </message>
    <message>
        <source>opzione sconosciuta %1</source>
        <comment>2022</comment>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>comando sconosciuto %1</source>
        <comment>2023</comment>
        <translation>comando desconhecido %1</translation>
    </message>
    <message>
        <source>nessun comando indicato</source>
        <comment>2024</comment>
        <translation>nenhum comando indicado</translation>
    </message>
    <message>
        <source>%1 vale solo per il comando %2</source>
        <comment>2025</comment>
        <translation>%1 só vale para o comando %2</translation>
    </message>
    <message>
        <source>manca un operando per %1; uso: trvctl %2</source>
        <comment>2026</comment>
        <translation>falta um operando para %1; uso: trvctl %2</translation>
    </message>
    <message>
        <source>troppi operandi per %1; uso: trvctl %2</source>
        <comment>2027</comment>
        <translation>operandos demais para %1; uso: trvctl %2</translation>
    </message>
    <message>
        <source>Provare &apos;trvctl --help&apos;.</source>
        <comment>2028</comment>
        <translation>Experimente &apos;trvctl --help&apos;.</translation>
    </message>
    <message>
        <source>slot sconosciuto %1; gli slot sono ori, mod1, mod2, mod3</source>
        <comment>2029</comment>
        <translation>slot desconhecido %1; os slots são ori, mod1, mod2, mod3</translation>
    </message>
    <message>
        <source>si può cancellare solo un&apos;immagine modificata: mod1, mod2 o mod3</source>
        <comment>2030</comment>
        <translation>só uma imagem modificada pode ser apagada: mod1, mod2 ou mod3</translation>
    </message>
    <message>
        <source>--port %1: le porte vanno da COM1 a COM255</source>
        <comment>2031</comment>
        <translation>--port %1: as portas vão de COM1 a COM255</translation>
    </message>
    <message>
        <source>--port %1: indicare COMn, il percorso di un dispositivo o usb</source>
        <comment>2032</comment>
        <translation>--port %1: indique COMn, o caminho de um dispositivo ou usb</translation>
    </message>
    <message>
        <source>COM%1 non è nella mappa delle porte</source>
        <comment>2033</comment>
        <translation>COM%1 não está no mapa de portas</translation>
    </message>
    <message>
        <source>la linea non si può impostare</source>
        <comment>2034</comment>
        <translation>a linha não pode ser configurada</translation>
    </message>
    <message>
        <source>Impossibile scrivere su %1</source>
        <comment>2035</comment>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>il dispositivo contiene già un&apos;immagine originale</source>
        <comment>2036</comment>
        <translation>o dispositivo já contém uma imagem original</translation>
    </message>
    <message>
        <source>verifica: lo slot contiene %1 byte, meno della parte scritta</source>
        <comment>2037</comment>
        <translation>verificação: o slot contém %1 bytes, menos que a parte gravada</translation>
    </message>
    <message>
        <source>verifica: lo slot differisce da %1 all&apos;offset %2</source>
        <comment>2038</comment>
        <translation>verificação: o slot difere de %1 no offset %2</translation>
    </message>
    <message>
        <source>verificato</source>
        <comment>2039</comment>
        <translation>verificado</translation>
    </message>
    <message>
        <source>verifica: lo slot %1 differisce da %2 all&apos;offset %3</source>
        <comment>2040</comment>
        <translation>verificação: o slot %1 difere de %2 no offset %3</translation>
    </message>
    <message>
        <source> (lo slot contiene %1 byte, il file %2)</source>
        <comment>2041</comment>
        <translation> (o slot contém %1 bytes, o arquivo %2)</translation>
    </message>
    <message>
        <source>verificato: lo slot %1 e %2 sono identici (%3 byte)</source>
        <comment>2042</comment>
        <translation>verificado: o slot %1 e %2 são idênticos (%3 bytes)</translation>
    </message>
    <message>
        <source>firmware %1: si può cancellare solo il dispositivo standard</source>
        <comment>2043</comment>
        <translation>firmware %1: só o dispositivo padrão pode ser apagado</translation>
    </message>
    <message>
        <source>il dispositivo non offre la lingua %1; trvctl language le elenca</source>
        <comment>2044</comment>
        <translation>o dispositivo não oferece o idioma %1; trvctl language os lista</translation>
    </message>
    <message>
        <source>%1: %2 byte</source>
        <comment>2045</comment>
        <translation>%1: %2 bytes</translation>
    </message>
    <message>
        <source>rifiutato: nulla è stato modificato</source>
        <comment>2046</comment>
        <translation>recusado: nada foi alterado</translation>
    </message>
    <message>
        <source>s/N</source>
        <comment>2047</comment>
        <translation>s/N</translation>
    </message>
    <message>
        <source>s,si,sì</source>
        <comment>2048</comment>
        <translation>s,sim</translation>
    </message>
    <message>
        <source>assente</source>
        <comment>2049</comment>
        <translation>ausente</translation>
    </message>
    <message>
        <source>permesso negato</source>
        <comment>2050</comment>
        <translation>sem permissão</translation>
    </message>
    <message>
        <source>occupata da un altro processo</source>
        <comment>2051</comment>
        <translation>ocupada por outro processo</translation>
    </message>
    <message>
        <source>utilizzabile</source>
        <comment>2052</comment>
        <translation>utilizável</translation>
    </message>
    <message>
        <source>non utilizzabile</source>
        <comment>2053</comment>
        <translation>não utilizável</translation>
    </message>
    <message>
        <source>non è una porta seriale</source>
        <comment>2054</comment>
        <translation>não é uma porta serial</translation>
    </message>
    <message>
        <source>presente</source>
        <comment>2055</comment>
        <translation>presente</translation>
    </message>
    <message>
        <source>entrare nel gruppo %1 (sudo usermod -aG %1 $USER), poi accedere di nuovo</source>
        <comment>2056</comment>
        <translation>entre no grupo %1 (sudo usermod -aG %1 $USER) e depois faça login de novo</translation>
    </message>
    <message>
        <source>adattatore FTDI collegato</source>
        <comment>2057</comment>
        <translation>adaptador FTDI ligado</translation>
    </message>
    <message>
        <source>nessun adattatore FTDI collegato</source>
        <comment>2058</comment>
        <translation>nenhum adaptador FTDI ligado</translation>
    </message>
    <message>
        <source>numero di serie %1</source>
        <comment>2059</comment>
        <translation>número de série %1</translation>
    </message>
    <message>
        <source>%1 esiste e non è una cartella vuota: un backup precedente non viene mai sovrascritto</source>
        <comment>2060</comment>
        <translation>%1 existe e não é uma pasta vazia: um backup anterior nunca é sobrescrito</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1: %2</source>
        <comment>2061</comment>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>il backup incompleto è stato rimosso: %1 non è stato creato</source>
        <comment>2062</comment>
        <translation>o backup incompleto foi removido: %1 não foi criado</translation>
    </message>
    <message>
        <source>Impossibile rinominare %1 in %2: %3</source>
        <comment>2063</comment>
        <translation>Não é possível renomear %1 para %2: %3</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>2064</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>DIVERSO</source>
        <comment>2065</comment>
        <translation>DIFERENTE</translation>
    </message>
    <message>
        <source>ILLEGGIBILE</source>
        <comment>2066</comment>
        <translation>ILEGÍVEL</translation>
    </message>
    <message>
        <source>%1 di %2 file non corrispondono</source>
        <comment>2067</comment>
        <translation>%1 de %2 arquivos não conferem</translation>
    </message>
    <message>
        <source>%1 non è un elenco di SHA-256 valido</source>
        <comment>2068</comment>
        <translation>%1 não é uma lista válida de SHA-256</translation>
    </message>
    <message>
        <source>Impossibile scrivere sullo standard output: %1</source>
        <comment>2069</comment>
        <translation>Não é possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>lo standard output è un terminale: un&apos;immagine non viene mai scritta su un terminale</source>
        <comment>2070</comment>
        <translation>a saída padrão é um terminal: uma imagem nunca é gravada num terminal</translation>
    </message>
    <message>
        <source>Impossibile leggere lo standard input: %1</source>
        <comment>2071</comment>
        <translation>Não é possível ler a entrada padrão: %1</translation>
    </message>
    <message>
        <source>--json non si può usare con l&apos;immagine sullo standard output</source>
        <comment>2072</comment>
        <translation>--json não pode ser usado com a imagem na saída padrão</translation>
    </message>
    <message>
        <source>errore imprevisto</source>
        <comment>2073</comment>
        <translation>falha inesperada</translation>
    </message>
    <message>
        <source>driver FTDI non installato (ftd2xx.dll): nessun adattatore raggiungibile</source>
        <comment>2074</comment>
        <translation>driver FTDI não instalado (ftd2xx.dll): nenhum adaptador pode ser alcançado</translation>
    </message>
    <message>
        <source>un file normale</source>
        <comment>2075</comment>
        <translation>um arquivo comum</translation>
    </message>
    <message>
        <source>una cartella</source>
        <comment>2076</comment>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>una FIFO</source>
        <comment>2077</comment>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>un socket</source>
        <comment>2078</comment>
        <translation>um socket</translation>
    </message>
    <message>
        <source>un dispositivo a blocchi</source>
        <comment>2079</comment>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>un dispositivo che non è un terminale</source>
        <comment>2080</comment>
        <translation>um dispositivo que não é um terminal</translation>
    </message>
    <message>
        <source>Ambiente:
  XDG_CONFIG_HOME  la cartella delle impostazioni di TRV2004 (predefinita ~/.config): la mappa delle
                   porte, il codice di accesso e la classe di lingua
  LC_ALL, LC_MESSAGES, LANG  la lingua dei messaggi finché non se ne sceglie una nella finestra di
                             TRV2004; C e POSIX danno l&apos;inglese
</source>
        <comment>2081</comment>
        <translation>Ambiente:
  XDG_CONFIG_HOME  a pasta das configurações do TRV2004 (padrão ~/.config): o mapa de portas, o
                   código de acesso e a classe de idioma
  LC_ALL, LC_MESSAGES, LANG  o idioma das mensagens até que um seja escolhido na janela do
                             TRV2004; C e POSIX dão inglês
</translation>
    </message>
    <message>
        <source>Impostazioni:
  la chiave di registro HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (o la stessa chiave sotto
  HKEY_CURRENT_USER): la mappa delle porte, il codice di accesso e la classe di lingua. La lingua dei
  messaggi è quella scelta nella finestra di TRV2004, altrimenti quella di Windows.
</source>
        <comment>2082</comment>
        <translation>Configurações:
  a chave de registro HKEY_LOCAL_MACHINE\SOFTWARE\BRUMANTIS\TRV2004 (ou a mesma chave em
  HKEY_CURRENT_USER): o mapa de portas, o código de acesso e a classe de idioma. O idioma das
  mensagens é o escolhido na janela do TRV2004, senão o do Windows.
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
        <translation>Espera até que um dispositivo responda numa porta do mapa de portas ou no adaptador USB, e imprime
essa porta (COMn ou USB). O dispositivo é procurado logo, sempre que aparece uma porta do mapa ou um
adaptador FTDI, e também a cada 5 s; portas ocupadas por outro programa não são tocadas. Termina com
estado 1 se nenhum responder em S segundos (padrão: sem limite) ou com Ctrl+C. Para scripts:
trvctl wait --timeout 60 &amp;&amp; trvctl backup DIR
  --timeout S  desiste depois de S segundos (um número decimal)</translation>
    </message>
    <message>
        <source>Confronta due file immagine: identici, la stessa base con le regioni modificate, o una base diversa
(non ricavati dallo stesso originale, o troncati). Elenca le regioni (offset e lunghezza). Un file più
lungo la cui coda è tutta 0xFF è considerato riempito. Termina con stato 0 qualunque sia il verdetto.</source>
        <comment>2085</comment>
        <translation>Compara dois arquivos de imagem: idênticos, a mesma base com as regiões alteradas, ou uma base diferente
(não feitos do mesmo original, ou truncados). Lista as regiões (offset e comprimento). Um arquivo mais
longo cujo final é todo 0xFF é tomado como preenchido. Termina com estado 0 qualquer que seja o veredito.</translation>
    </message>
    <message>
        <source>Il file da scrivere non viene dallo stesso originale di questo TREVALION: potrebbe essere di un&apos;altra auto.</source>
        <comment>1970</comment>
        <translation>O arquivo a gravar não vem do mesmo original deste TREVALION: pode ser de outro carro.</translation>
    </message>
    <message>
        <source>L&apos;originale di questo TREVALION, come è stato letto o scritto l&apos;ultima volta:</source>
        <comment>1971</comment>
        <translation>O original deste TREVALION, como foi lido ou gravado pela última vez:</translation>
    </message>
    <message>
        <source>Scrivere comunque? Lo slot viene cancellato prima della scrittura.</source>
        <comment>1972</comment>
        <translation>Gravar mesmo assim? O slot é apagado antes da gravação.</translation>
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
        <translation>Grava FILE no slot SLOT, com as regras do envio da janela: o dispositivo indica a parte do arquivo
que quer, blocos de 0xFF são pulados, blocos uniformes viajam como um só comando de preenchimento e o
dispositivo confere a soma da parte ao fechar o slot. Os slots modificados (mod1..mod3) exigem
--description (de 1 a 16 caracteres) e um original já no dispositivo; o original (ori) só pode ser
gravado quando o dispositivo não tem nenhum e a sua ECU o permite. Com FILE - a imagem é lida da
entrada padrão (a confirmação exige então --yes). Pede confirmação, a não ser com --yes.
Antes de gravar um slot modificado, compara FILE com o original do dispositivo que o registro de
operações conhece: se não vem dele (um arquivo de outro carro), pede confirmação de novo, e com --yes
desiste sem --force.
  --description TEXT  a descrição guardada com um slot modificado
  --verify            relê o slot depois e o compara com FILE, indicando o primeiro offset diferente
                      (a soma de 16 bits do dispositivo não vê erros que se compensam)
  --force             grava mesmo um arquivo que não vem do original do dispositivo</translation>
    </message>
    <message>
        <source>scrittura non eseguita, nulla è stato modificato: con --force il file viene scritto comunque</source>
        <comment>2086</comment>
        <translation>não gravado, nada foi alterado: com --force o arquivo é gravado mesmo assim</translation>
    </message>
    <message>
        <source>Eliminare dal registro delle operazioni le voci precedenti a questo momento?</source>
        <comment>1973</comment>
        <translation>Eliminar do registro de operações as entradas anteriores a este momento?</translation>
    </message>
    <message>
        <source>Voci da eliminare:</source>
        <comment>1974</comment>
        <translation>Entradas a eliminar:</translation>
    </message>
    <message>
        <source>Voci eliminate dal registro delle operazioni:</source>
        <comment>1975</comment>
        <translation>Entradas eliminadas do registro de operações:</translation>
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
        <translation>Lista o registro da oficina, do mais antigo ao mais recente: cada operação em um dispositivo feita pelo
TRV2004 e pelo trvctl neste computador para este usuário, com a hora (local), o resultado, o slot e o
arquivo. Com --json as entradas como o registro as guarda; com --csv uma tabela para uma planilha.
  --since DATA    as entradas a partir de DATA (AAAA-MM-DD, local)
  --until DATA    as entradas até DATA inclusive
  --search TEXTO  as entradas cujo arquivo, descrição, família, dispositivo ou veículo contém TEXTO
  --sha256 HASH   as entradas cujo arquivo ou dados têm este SHA-256 (ou um que começa assim)
  --csv           valores separados por vírgulas; &apos;;&apos; e uma marca de ordem de bytes onde o separador
                  decimal é a vírgula
  --delete-before DATA  elimina as entradas anteriores a DATA (pede confirmação sem --yes)
  --keep-months N       a partir de agora guarda só as entradas dos últimos N meses (0: para sempre);
                        as mais antigas são eliminadas já e na primeira operação de cada sessão</translation>
    </message>
    <message>
        <source>--keep-months: un numero di mesi da 0 (per sempre) a 1200</source>
        <comment>2087</comment>
        <translation>--keep-months: um número de meses de 0 (para sempre) a 1200</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci per sempre.</source>
        <comment>2088</comment>
        <translation>O registro de operações guarda as entradas para sempre.</translation>
    </message>
    <message>
        <source>Il registro delle operazioni conserva le voci degli ultimi %1 mesi.</source>
        <comment>2089</comment>
        <translation>O registro de operações guarda as entradas dos últimos %1 meses.</translation>
    </message>
    <message>
        <source>le date si scrivono AAAA-MM-GG:</source>
        <comment>2090</comment>
        <translation>as datas escrevem-se AAAA-MM-DD:</translation>
    </message>
    <message>
        <source>--delete-before e --keep-months non si usano insieme</source>
        <comment>2091</comment>
        <translation>--delete-before e --keep-months não se usam juntos</translation>
    </message>
    <message>
        <source>Più grande di</source>
        <comment>1832</comment>
        <translation>Maior que</translation>
    </message>
    <message>
        <source>Il file è vuoto</source>
        <comment>1833</comment>
        <translation>O arquivo está vazio</translation>
    </message>
    <message>
        <source>È più grande di %1 byte, più di quanto un dispositivo accetti</source>
        <comment>1834</comment>
        <translation>É maior que %1 bytes, mais do que um dispositivo aceita</translation>
    </message>
    <message>
        <source>Il file è cambiato durante la lettura</source>
        <comment>1835</comment>
        <translation>O arquivo mudou durante a leitura</translation>
    </message>
    <message>
        <source>Impostazioni illeggibili</source>
        <comment>1860</comment>
        <translation>Configurações ilegíveis</translation>
    </message>
    <message>
        <source>riga</source>
        <comment>1861</comment>
        <translation>linha</translation>
    </message>
    <message>
        <source>non è un file di registro REGEDIT4</source>
        <comment>1862</comment>
        <translation>não é um arquivo de registro REGEDIT4</translation>
    </message>
    <message>
        <source>riga di chiave malformata</source>
        <comment>1863</comment>
        <translation>linha de chave malformada</translation>
    </message>
    <message>
        <source>chiave fuori da</source>
        <comment>1864</comment>
        <translation>chave fora de</translation>
    </message>
    <message>
        <source>valore fuori da una chiave</source>
        <comment>1865</comment>
        <translation>valor fora de uma chave</translation>
    </message>
    <message>
        <source>riga di valore malformata</source>
        <comment>1866</comment>
        <translation>linha de valor malformada</translation>
    </message>
    <message>
        <source>dati malformati del valore</source>
        <comment>1867</comment>
        <translation>dados malformados do valor</translation>
    </message>
    <message>
        <source>Tipo di dato non valido per</source>
        <comment>1868</comment>
        <translation>Tipo de dado inválido para</translation>
    </message>
    <message>
        <source>Valore non valido per</source>
        <comment>1869</comment>
        <translation>Valor inválido para</translation>
    </message>
    <message>
        <source>--timeout %1: indicare un numero di secondi</source>
        <comment>2096</comment>
        <translation>--timeout %1: indique um número de segundos</translation>
    </message>
    <message>
        <source>Originale</source>
        <comment>1944</comment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <comment>1945</comment>
        <translation>Modificado #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <comment>1946</comment>
        <translation>Modificado #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <comment>1947</comment>
        <translation>Modificado #3</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza scritto: %1</source>
        <comment>1976</comment>
        <translation>Pacote para o suporte gravado: %1</translation>
    </message>
    <message>
        <source>Raccoglie in un file zip nella cartella DIR ciò che serve all&apos;assistenza: le versioni del programma e
del sistema, le impostazioni con il codice di accesso mascherato, le voci del registro delle
operazioni degli ultimi 14 giorni e le tracce del collegamento (quella di --trace e quella che
TRV2004_TRACE indica alla finestra). Non richiede un dispositivo.</source>
        <comment>2120</comment>
        <translation>Reúne num arquivo zip na pasta DIR o que o suporte precisa: as versões do programa e do sistema,
as configurações com o código de acesso mascarado, as entradas do registro de operações dos últimos
14 dias e os traços da conexão (o de --trace e o que TRV2004_TRACE indica à janela). Não requer um
dispositivo.</translation>
    </message>
    <message>
        <source>VEHICLE: i dati dell&apos;auto sul banco, scritti nelle voci del registro delle operazioni e cercati da
journal --search:
  --plate TEXT     la targa
  --vin TEXT       il numero di telaio (VIN)
  --km N           i chilometri
  --customer TEXT  il riferimento del cliente</source>
        <comment>2122</comment>
        <translation>VEHICLE: os dados do carro na bancada, gravados nas entradas do registro de operações e
encontrados por journal --search:
  --plate TEXT     a placa
  --vin TEXT       o número do chassi (VIN)
  --km N           os quilômetros
  --customer TEXT  a referência do cliente</translation>
    </message>
    <message>
        <source>%1 vale solo per i comandi read, write e backup</source>
        <comment>2123</comment>
        <translation>%1 só vale para os comandos read, write e backup</translation>
    </message>
</context>
<context>
    <name>TFBackDoor</name>
    <message>
        <source>TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS</source>
        <translation>TRV2004: projeto e programação de Lorenzo Ferraresi, com a equipe BRUMANTIS</translation>
    </message>
</context>
<context>
    <name>TImageCompareDlg</name>
    <message>
        <source>Confronta</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Con:</source>
        <translation>Com:</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TJournalWindow</name>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Registro de operações</translation>
    </message>
    <message>
        <source>Cerca file, descrizione, famiglia, dispositivo, targa</source>
        <translation>Pesquisar arquivo, descrição, família, dispositivo, placa</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Apri cartella del file</source>
        <translation>Abrir a pasta do arquivo</translation>
    </message>
    <message>
        <source>Esporta CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Tutte le operazioni</source>
        <translation>Todas as operações</translation>
    </message>
    <message>
        <source>Tutti gli esiti</source>
        <translation>Todos os resultados</translation>
    </message>
    <message>
        <source>Riuscite</source>
        <translation>Bem-sucedidas</translation>
    </message>
    <message>
        <source>Non riuscite</source>
        <translation>Malsucedidas</translation>
    </message>
    <message>
        <source>%1 di %2 voci</source>
        <translation>%1 de %2 entradas</translation>
    </message>
    <message>
        <source>Conserva le voci per</source>
        <translation>Guardar as entradas por</translation>
    </message>
    <message>
        <source>Le voci più vecchie sono eliminate alla prima operazione di ogni sessione</source>
        <translation>As entradas mais antigas são eliminadas na primeira operação de cada sessão</translation>
    </message>
    <message>
        <source>sempre</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source> mesi</source>
        <translation> meses</translation>
    </message>
    <message>
        <source>Elimina le voci precedenti al</source>
        <translation>Eliminar as entradas anteriores a</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Collegamento</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Collegamento|Rileva la presenza del dispositivo TREVALION</source>
        <translation>Conexão|Detecta a presença do dispositivo TREVALION</translation>
    </message>
    <message>
        <source>Aggiornamento firmware</source>
        <translation>Atualização do firmware</translation>
    </message>
    <message>
        <source>Aggiornamento firmware|Esegue la procedura IRREVERSIBILE di aggiornamento del firmware</source>
        <translation>Atualização do firmware|Executa o procedimento IRREVERSÍVEL de atualização do firmware</translation>
    </message>
    <message>
        <source>Ispezione</source>
        <translation>Inspeção</translation>
    </message>
    <message>
        <source>Ispezione|Richiede al TREVALION il contenuto della memoria</source>
        <translation>Inspeção|Solicita ao TREVALION o conteúdo da memória</translation>
    </message>
    <message>
        <source>Lettura</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Lettura|Esegue il download della memoria del TREVALION</source>
        <translation>Leitura|Faz o download da memória do TREVALION</translation>
    </message>
    <message>
        <source>Scrittura</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Scrittura|Scrive nella memoria del TREVALION il file selezionato e la nuova descrizione inserita</source>
        <translation>Gravação|Grava na memória do TREVALION o arquivo selecionado e a nova descrição</translation>
    </message>
    <message>
        <source>Cancellazione</source>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>Cancellazione|Elimina dalla memoria del TREVALION il file modificato prescelto</source>
        <translation>Exclusão|Remove da memória do TREVALION o arquivo modificado escolhido</translation>
    </message>
    <message>
        <source>Selezione lingua</source>
        <translation>Seleção de idioma</translation>
    </message>
    <message>
        <source>Selezione lingua|Apre la finestra di selezione della lingua</source>
        <translation>Seleção de idioma|Abre a janela de seleção de idioma</translation>
    </message>
    <message>
        <source> Parametri collegamento </source>
        <translation> Parâmetros de conexão </translation>
    </message>
    <message>
        <source> Porta seriale </source>
        <translation> Porta serial </translation>
    </message>
    <message>
        <source>Collegato a</source>
        <translation>Conectado a</translation>
    </message>
    <message>
        <source>Velocità di trasmissione</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Stato del collegamento</source>
        <translation>Estado da conexão</translation>
    </message>
    <message>
        <source> Versione </source>
        <translation> Versão </translation>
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
        <translation>Família de ECU</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Aggiornamento Firmware</source>
        <translation>Atualização do Firmware</translation>
    </message>
    <message>
        <source>Cancellazione Trevalion</source>
        <translation>Apagar Trevalion</translation>
    </message>
    <message>
        <source> Lettura TREVALION &gt;&gt; PC </source>
        <translation> Leitura TREVALION &gt;&gt; PC </translation>
    </message>
    <message>
        <source>Originale</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Modificato #1</source>
        <translation>Modificado #1</translation>
    </message>
    <message>
        <source>Modificato #2</source>
        <translation>Modificado #2</translation>
    </message>
    <message>
        <source>Modificato #3</source>
        <translation>Modificado #3</translation>
    </message>
    <message>
        <source> Scrittura PC &gt;&gt; TREVALION</source>
        <translation> Gravação PC &gt;&gt; TREVALION</translation>
    </message>
    <message>
        <source>Nome file</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Dim.</source>
        <translation>Tam.</translation>
    </message>
    <message>
        <source>Nuova descrizione (file modificati)</source>
        <translation>Nova descrição (modificados)</translation>
    </message>
    <message>
        <source> Cancellazione modificati TREVALION </source>
        <translation> Exclusão de modificados TREVALION </translation>
    </message>
    <message>
        <source>Mod #1</source>
        <translation>Mod #1</translation>
    </message>
    <message>
        <source>Mod #2</source>
        <translation>Mod #2</translation>
    </message>
    <message>
        <source>Mod #3</source>
        <translation>Mod #3</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Internet|Collegamento al sito di BRUMANTIS</source>
        <translation>Internet|Link para o site da BRUMANTIS</translation>
    </message>
    <message>
        <source>Comunicazione</source>
        <translation>Comunicação</translation>
    </message>
    <message>
        <source>Programmazione</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Uscita</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Collegamento automatico</source>
        <translation>Conexão automática</translation>
    </message>
    <message>
        <source>Registro delle operazioni</source>
        <translation>Registro de operações</translation>
    </message>
    <message>
        <source>Dati del veicolo...</source>
        <translation>Dados do veículo...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza...</source>
        <translation>Pacote para o suporte...</translation>
    </message>
    <message>
        <source>Pacchetto per l&apos;assistenza</source>
        <translation>Pacote para o suporte</translation>
    </message>
</context>
<context>
    <name>TOpenFileDlg</name>
    <message>
        <source>Selezione file</source>
        <translation>Seleção de arquivo</translation>
    </message>
    <message>
        <source>Cerca in:</source>
        <translation>Examinar:</translation>
    </message>
    <message>
        <source>Cartella precedente</source>
        <translation>Pasta acima</translation>
    </message>
    <message>
        <source>Nuova cartella</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Elenco</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Dettagli</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Descrizione estesa</source>
        <translation>Descrição estendida</translation>
    </message>
    <message>
        <source>Nome file:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File di tipo:</source>
        <translation>Arquivos do tipo:</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Salva descrizione estesa</source>
        <translation>Salvar descrição estendida</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <comment>the status bar&apos;s count of the folders and files listed</comment>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Confronta</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Confronta il file con un altro: regioni diverse e stessa base</source>
        <translation>Compara o arquivo com outro: regiões diferentes e mesma base</translation>
    </message>
</context>
<context>
    <name>TSelLangDlg</name>
    <message>
        <source>Selezione lingua</source>
        <translation>Seleção do idioma</translation>
    </message>
    <message>
        <source>1. Selezionare la lingua desiderata</source>
        <translation>1. Selecione o idioma desejado</translation>
    </message>
    <message>
        <source>2. Premere OK</source>
        <translation>2. Pressione OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TVehicleDialog</name>
    <message>
        <source>Dati del veicolo</source>
        <translation>Dados do veículo</translation>
    </message>
    <message>
        <source>Valgono per le letture e le scritture fino al prossimo collegamento, e si cercano nel registro delle operazioni.</source>
        <translation>Valem para as leituras e gravações até a próxima conexão, e podem ser procurados no registro de operações.</translation>
    </message>
    <message>
        <source>Targa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Telaio (VIN)</source>
        <translation>Chassi (VIN)</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Riferimento cliente</source>
        <translation>Referência do cliente</translation>
    </message>
</context>
</TS>
